#pragma once
// One terminal session: the emulation state of a Terminal plus the shell on a pseudo-terminal,
// the reader thread that moves bytes between them, and the bytes typed for the shell.

#include "core/terminal.h"
#include "session/syncgate.h"
#include "platform/lock.h"
#include "platform/notifier.h"
#include "platform/thread.h"

#include <atomic>
#include <cstdint>

namespace vorn {

// Notifications posted to the session's Notifier; lParam is always the Tty.
constexpr uint32_t kMsgEnded = 1034;         // the shell's side closed; the reader thread has ended
constexpr uint32_t kMsgRedraw = 1035;        // notifyBits 0x01: the screens changed
constexpr uint32_t kMsgTitle = 1036;         // 0x02: title changed
constexpr uint32_t kMsgFontRequest = 1037;   // 0x04: wParam = fontRequest
constexpr uint32_t kMsgResizeRequest = 1038; // 0x08: wParam = resizeRequest
constexpr uint32_t kMsgMoveRequest = 1039;   // 0x10: wParam = moveRequest
constexpr uint32_t kMsgClipboard = 1040;     // 0x20: clipboardText is for the system clipboard
constexpr uint32_t kMsgClipboardRead = 1041; // 0x40: the program asked for the clipboard's text

// Modifier byte passed with keys and mouse reports.
constexpr unsigned kModifierShift = 0x01;
constexpr unsigned kModifierCtrl = 0x02;
constexpr unsigned kModifierAlt = 0x04;
constexpr unsigned kModifierCapsLock = 0x08;

struct Tty : Terminal {
    Tty();
    ~Tty(); // runs destroyTty() if the session was not destroyed yet
    Tty(const Tty&) = delete;
    Tty& operator=(const Tty&) = delete;

    int32_t childPid = -1;
    int32_t masterFd = -1;
    // errno of the program's failed exec (its message is on the screen); 0 when it started.
    int32_t execError = 0;
    // The GUI thread's alone: the session has ended but its window still shows it, until a key.
    bool held = false;
    Event* stopEvent = nullptr;
    Thread* readerThread = nullptr;
    Lock lock;
    // The GUI thread's alone: painting held back while the program synchronises its output.
    SyncGate syncGate;
    // Written by the GUI thread without the lock, read by the reader thread.
    std::atomic<Notifier*> notifyWindow{nullptr};

    // Starts argv (NULL-terminated; null or empty for the user's shell) on a new pseudo-terminal
    // and the reader thread. False on failure; the caller then destroys the session.
    bool startTty(Notifier* notifier, const char* const* argv);
    // Stops the reader thread, ends a shell that still runs, closes the master. Idempotent.
    // Called without the lock and never from the reader thread itself (a Notifier's post).
    void destroyTty();

    // Posts the notifications of a bit set (0x01 .. 0x40), lowest bit first. Any thread.
    void notify(uint8_t bits);
    // The receiver of kMsgRedraw calls this when it takes the message: until then no further
    // redraw is posted, so a fast stream cannot flood the receiver's queue.
    void redrawHandled() { redrawPosted_.store(false); }

    // Bytes for the shell, in outputEncoding, appended to writeQueue and never dropped (only the
    // parser's replies are, see queueReply). Caller holds lock. Characters beyond U+FFFF may come
    // as one code point or as their two surrogates in turn (typed in two messages): the halves are
    // joined, and a surrogate without its partner is dropped.
    void putChar(uint32_t u);
    void putText(const char16_t* text); // NUL-terminated; CR dropped, LF sent as CR
    void sendFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    uint8_t sendKey(unsigned virtualKey, unsigned modifiers); // returns notifyBits
    uint8_t typeChar(uint32_t u);                             // returns notifyBits
    // A press or release of button 0 left, 1 middle, 2 right on a cell of the page. False when the
    // session does not report the mouse (the window then selects or pastes); true otherwise, also
    // for a cell outside the page, which sends nothing. Under MODE_MOUSE_SGR the report is
    // ESC [ < b ; column ; row M (press) or m (release), 1-based and without an upper limit.
    bool sendMouseReport(int button, int column, int row, bool pressed, unsigned modifiers);
    // Pasted or dropped text (NUL-terminated), as putText sends it; under MODE_BRACKETED_PASTE
    // between ESC [ 200 ~ and ESC [ 201 ~, with every ESC of the text left out so that the text
    // cannot end the bracket. Dropped file names go through putText instead.
    void putPaste(const char16_t* text);
    // The window showing the session gained (ESC [ I) or lost (ESC [ O) the keyboard focus;
    // nothing unless MODE_FOCUS_EVENTS.
    void sendFocus(bool gained);
    // The clipboard's text for a program that asked for it (OSC 52 ; Pc ; ?). Caller holds lock.
    void answerClipboard(const std::u16string& text);

    // The reader thread's body; runs until the shell's side closes or stopEvent is set.
    void readerLoop();

private:
    void postBits(Notifier* to, uint8_t bits);
    void wakeReader();
    void queueText(const char16_t* text, bool withoutEscapes);
    bool scrollToBottom();

    Event* wakeEvent_ = nullptr; // ends the reader's wait early when bytes are queued
    char16_t highSurrogate_ = 0; // the first half of a character typed in two messages
    std::atomic<bool> redrawPosted_{false};
    bool destroyed_ = false;
};

} // namespace vorn
