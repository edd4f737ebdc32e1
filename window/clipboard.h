#pragma once
// Moving text to and from the system clipboard as UTF-16 with a terminating NUL. The order of the
// system calls, the one retry of a clipboard that another program holds open, and the freeing of
// the memory block on every failure path are written here against a small interface, so that
// each path can be followed without a window system; the Win32 half supplies the real calls.

#include <cstddef>
#include <string>

namespace vorn {

// The clipboard and memory calls of a copy or a paste, one method each.
class ClipboardCalls {
public:
    ClipboardCalls() = default;
    ClipboardCalls(const ClipboardCalls&) = delete;
    ClipboardCalls& operator=(const ClipboardCalls&) = delete;

    // A movable memory block of bytes; null on failure.
    virtual void* allocate(size_t bytes) = 0;
    // The block's memory while locked; null on failure.
    virtual void* lock(void* block) = 0;
    virtual void unlock(void* block) = 0;
    // The block's size in bytes.
    virtual size_t size(void* block) = 0;
    virtual void release(void* block) = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    // Waits the given milliseconds before the one retry of open.
    virtual void pause(unsigned milliseconds) = 0;
    virtual bool empty() = 0;
    // Whether the clipboard holds text; the text block, or null.
    virtual bool hasText() = 0;
    virtual void* getText() = 0;
    // Hands the block to the clipboard, which owns it from then on; false when it did not.
    virtual bool setText(void* block) = 0;

protected:
    ~ClipboardCalls() = default;
};

// Milliseconds before the one retry of a clipboard that another program holds open.
constexpr unsigned kClipboardRetryMs = 10;

// Opens the clipboard, retrying once after kClipboardRetryMs.
bool openClipboardRetrying(ClipboardCalls& calls);

// Puts text (without its NUL) on the clipboard as one block of its units and a NUL. Nothing for
// an empty text: the clipboard keeps what it holds. False when the text could not be placed;
// the block is then freed.
bool placeClipboardText(ClipboardCalls& calls, const std::u16string& text);

// Called with the clipboard's text while its block is locked.
class ClipboardReader {
public:
    virtual void take(const std::u16string& text) = 0;

protected:
    ~ClipboardReader() = default;
};

// Reads the clipboard's text and hands it to reader. False, and nothing is read, when the
// clipboard holds no text or cannot be opened.
bool readClipboardText(ClipboardCalls& calls, ClipboardReader& reader);

// The text of a clipboard-format (CF_UNICODETEXT) block of the given bytes, from the clipboard or
// a drop: its units up to the first NUL, and never past the block's end (another program may
// have left the NUL out).
std::u16string boundedClipboardText(const void* data, size_t bytes);

} // namespace vorn
