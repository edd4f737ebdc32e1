#pragma once
// The shell's pseudo-terminal: the child is started on the slave side, the parent keeps the master,
// non-blocking and closed on exec.

#include <cstddef>
#include <cstdint>

namespace vorn {

struct PtyChild {
    int32_t pid = -1;
    int32_t masterFd = -1;
    // errno of the child's failed exec; 0 when the program started.
    int32_t execError = 0;
};

// Starts argv[0] (searched in PATH) with argv on a new pseudo-terminal. argv is NULL-terminated
// with at least one element. The child gets the default action for SIGCHLD and SIGPIPE and no
// blocked signal. When the program cannot be executed, the child writes
// "vorn: cannot execute 'CMD': REASON" and CR LF to the terminal, exits with status 127, and
// child.execError holds the reason's errno (the call waits until the exec has succeeded or failed). The terminal has
// rows x columns cells from the start (0 x 0 when not given), so the program never sees a size
// that is not the window's. eraseChar, when 0 to 255, becomes the terminal's erase character
// before the program starts (so that the line editor of canonical mode erases on the byte the
// Backspace key sends). False when no pseudo-terminal or process could be made.
bool spawnOnPty(const char* const* argv, PtyChild& child, unsigned rows = 0, unsigned columns = 0, int eraseChar = -1);

enum class PtyRead {
    Data,   // bytes were read
    Empty,  // nothing to read now
    Closed, // the other side closed (end of file, or the read error Linux reports for it)
};
// One non-blocking read of at most size bytes; got is set to the count read.
PtyRead readPty(int fd, unsigned char* buffer, size_t size, size_t& got);

// One non-blocking write; the count accepted (0 when none could be).
size_t writePty(int fd, const unsigned char* bytes, size_t size);

// Tells the terminal (and the foreground process group) its size in cells.
bool setPtySize(int fd, unsigned rows, unsigned columns);

void closeDescriptor(int fd);

} // namespace vorn
