/*
 * Connects the clipboard routines to Win32 and to the window's session. SystemClipboard supplies
 * the system calls, while the two readers decide where pasted text goes: into a string or into the
 * session. Each operation builds these small objects on the stack, and they only borrow the
 * window, session or string they are given.
 */
#include "window/winbase.h"

#include <string>

#include "session/tty.h"
#include "window/clipboard.h"
#include "window/systemclipboard_win.h"

namespace vorn {

namespace {

// The Win32 calls behind a copy or paste through hwnd's clipboard.
class SystemClipboard final : public ClipboardCalls {
public:
    explicit SystemClipboard(HWND owner) : owner_(owner) {}

    // SetClipboardData requires a movable block, which is why its memory has to be reached through
    // lock.
    void* allocate(size_t bytes) override { return GlobalAlloc(GMEM_MOVEABLE, bytes); }
    void* lock(void* block) override { return GlobalLock(block); }
    void unlock(void* block) override { GlobalUnlock(block); }
    size_t size(void* block) override { return GlobalSize(block); }
    void release(void* block) override { GlobalFree(block); }
    bool open() override { return OpenClipboard(owner_) != 0; }
    void close() override { CloseClipboard(); }
    void pause(unsigned milliseconds) override { Sleep(milliseconds); }
    bool empty() override { return EmptyClipboard() != 0; }
    bool hasText() override { return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0; }
    void* getText() override { return GetClipboardData(CF_UNICODETEXT); }
    bool setText(void* block) override { return SetClipboardData(CF_UNICODETEXT, block) != nullptr; }

private:
    HWND owner_;
};

// Hands the clipboard's text to the shell while the clipboard block is still locked.
class PasteToTty final : public ClipboardReader {
public:
    explicit PasteToTty(Tty* target) : tty_(target) {}
    void take(const std::u16string& text) override
    {
        // Taken while the clipboard is open, so code that already holds this lock must not start a
        // paste unless the lock can be taken again by the same thread.
        LockGuard guard(tty_->lock);
        tty_->putPaste(text.c_str());
    }

private:
    Tty* tty_;
};

// Keeps a copy of the clipboard's text.
class CopyText final : public ClipboardReader {
public:
    explicit CopyText(std::u16string& text) : text_(text) {}
    void take(const std::u16string& text) override { text_ = text; }

private:
    std::u16string& text_;
};

} // namespace

bool setSystemClipboardText(HWND owner, const std::u16string& text)
{
    SystemClipboard clipboard(owner);
    return placeClipboardText(clipboard, text);
}

bool systemClipboardText(HWND owner, std::u16string& text)
{
    // Cleared first, so that a failed read leaves an empty string and not the caller's old text.
    text.clear();
    SystemClipboard clipboard(owner);
    CopyText copy(text);
    return readClipboardText(clipboard, copy);
}

void WinBase::copySelection()
{
    if (!tty)
        return;
    std::u16string text;
    {
        // The lock covers only the fetching of the selection. Opening the clipboard may pause for
        // its retry, and the session should not stay locked meanwhile.
        LockGuard guard(tty->lock);
        tty->currentScreen->selectionText(text);
    }
    SystemClipboard clipboard(hwnd);
    // With nothing selected the text is empty and the clipboard keeps what it holds. The result is
    // dropped, so a failed copy is silent.
    placeClipboardText(clipboard, text);
}

void WinBase::pasteClipboard()
{
    if (!tty)
        return;
    SystemClipboard clipboard(hwnd);
    PasteToTty paste(tty);
    readClipboardText(clipboard, paste);
}

} // namespace vorn
