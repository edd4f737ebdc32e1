#include "platform/pty.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#if defined(__linux__) || defined(__CYGWIN__)
#include <pty.h>
#else
#include <util.h>
#endif

namespace vorn {

namespace {

struct winsize cellSize(unsigned rows, unsigned columns)
{
    struct winsize ws = {};
    ws.ws_row = static_cast<unsigned short>(rows > 0xFFFF ? 0xFFFF : rows);
    ws.ws_col = static_cast<unsigned short>(columns > 0xFFFF ? 0xFFFF : columns);
    return ws;
}

void writeAll(int fd, const char* bytes, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// The child's report of a failed exec, on its terminal. strerrordesc_np is the untranslated text and
// safe after fork in a threaded process, as strerror is not.
void reportExecFailure(const char* command, int error)
{
    const char* reason = strerrordesc_np(error);
    writeText(STDOUT_FILENO, "vorn: cannot execute '");
    writeText(STDOUT_FILENO, command);
    writeText(STDOUT_FILENO, "': ");
    writeText(STDOUT_FILENO, reason ? reason : "Unknown error");
    writeText(STDOUT_FILENO, "\r\n");
}

} // namespace

bool spawnOnPty(const char* const* argv, PtyChild& child, unsigned rows, unsigned columns, int eraseChar)
{
    child = PtyChild();
    struct winsize size = cellSize(rows, columns);
    // Only async-signal-safe calls may run in the child of a threaded process: everything it needs
    // is prepared before the fork.
    sigset_t none;
    sigemptyset(&none);
    // The child reports a failed exec's errno here; the end closes on a successful exec.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (pid == 0) {
        signal(SIGCHLD, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        struct termios modes;
        if (eraseChar >= 0 && eraseChar <= 0xFF && tcgetattr(STDIN_FILENO, &modes) == 0) {
            modes.c_cc[VERASE] = static_cast<cc_t>(eraseChar);
            tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
        execvp(argv[0], const_cast<char* const*>(argv));
        const int error = errno;
        reportExecFailure(argv[0], error);
        writeAll(report[1], reinterpret_cast<const char*>(&error), sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    size_t got = 0;
    while (got < sizeof error) {
        ssize_t n = read(report[0], reinterpret_cast<char*>(&error) + got, sizeof error - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    close(report[0]);
    child.execError = got == sizeof error ? error : 0;
    int flags = fcntl(master, F_GETFL);
    fcntl(master, F_SETFL, flags | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    child.pid = pid;
    child.masterFd = master;
    return true;
}

PtyRead readPty(int fd, unsigned char* buffer, size_t size, size_t& got)
{
    got = 0;
    for (;;) {
        ssize_t n = read(fd, buffer, size);
        if (n > 0) {
            got = static_cast<size_t>(n);
            return PtyRead::Data;
        }
        if (n == 0)
            return PtyRead::Closed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return PtyRead::Empty;
        // EIO once the slave side is gone; any other error would repeat on every cycle.
        return PtyRead::Closed;
    }
}

size_t writePty(int fd, const unsigned char* bytes, size_t size)
{
    for (;;) {
        ssize_t n = write(fd, bytes, size);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

bool setPtySize(int fd, unsigned rows, unsigned columns)
{
    struct winsize ws = cellSize(rows, columns);
    return ioctl(fd, TIOCSWINSZ, &ws) == 0;
}

void closeDescriptor(int fd)
{
    if (fd >= 0)
        close(fd);
}

} // namespace vorn
