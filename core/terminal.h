#pragma once
// The emulation state of one session: its two screens, the mode word, the character set, the
// queues between the shell and the emulator, the title and what the last parse asks the window
// to do. The session (session/tty.h) derives from it and adds the child process, the reader
// thread and the lock; everything here is guarded by that lock.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base64.h"
#include "core/colours.h"
#include "core/directcolourtexts.h"
#include "core/keyflags.h"
#include "core/linktable.h"
#include "core/queue.h"
#include "core/screen.h"
#include "core/write_queue.h"

namespace vorn {

// Bits of Terminal::modes.
constexpr uint32_t MODE_STORED3 = 0x1;               // DEC mode 3, stored
constexpr uint32_t MODE_STORED40 = 0x2;              // DEC mode 40, stored
constexpr uint32_t MODE_REVERSE_VIDEO = 0x4;         // DEC mode 5
constexpr uint32_t MODE_STORED6 = 0x8;               // DEC mode 6, stored
constexpr uint32_t MODE_ALTERNATE = 0x10;            // DEC modes 47, 1047, 1049
constexpr uint32_t MODE_STORED7 = 0x20;              // DEC mode 7, stored
constexpr uint32_t MODE_APP_CURSOR = 0x40;           // DEC mode 1
constexpr uint32_t MODE_APP_KEYPAD = 0x80;           // DEC mode 66, ESC =, ESC >
constexpr uint32_t MODE_BS_AS_DEL = 0x100;           // DEC mode 67, option bsAsDel
constexpr uint32_t MODE_STORED35 = 0x200;            // DEC mode 35, stored
constexpr uint32_t MODE_CURSOR_VISIBLE = 0x400;      // DEC mode 25
constexpr uint32_t MODE_MOUSE_X10 = 0x800;           // DEC mode 9
constexpr uint32_t MODE_MOUSE = 0x1000;              // DEC modes 1000 to 1003
constexpr uint32_t MODE_SCROLL_ON_OUTPUT = 0x2000;   // DEC mode 1010, option scrollTtyOutput
constexpr uint32_t MODE_SCROLL_ON_KEYPRESS = 0x4000; // DEC mode 1011, option scrollTtyKeypress
constexpr uint32_t MODE_STORED4 = 0x8000;            // DEC mode 4, stored
constexpr uint32_t MODE_VT52 = 0x10000;              // DEC mode 2
// Requests of today's programs; off after construction and after every reset.
constexpr uint32_t MODE_FOCUS_EVENTS = 0x20000;    // DEC mode 1004: ESC [ I / ESC [ O on focus changes
constexpr uint32_t MODE_MOUSE_SGR = 0x40000;       // DEC mode 1006: mouse reports as ESC [ < b ; x ; y M/m
constexpr uint32_t MODE_BRACKETED_PASTE = 0x80000; // DEC mode 2004: pastes between ESC [ 200 ~ and ESC [ 201 ~
constexpr uint32_t MODE_SYNC_OUTPUT = 0x100000;    // DEC mode 2026: the window holds back painting
constexpr uint32_t kResetClearedModes = MODE_FOCUS_EVENTS | MODE_MOUSE_SGR | MODE_BRACKETED_PASTE | MODE_SYNC_OUTPUT;
// What a reset keeps of the modes (before it clears kResetClearedModes): the options' modes, the
// cursor's visibility, and every bit from MODE_VT52 up.
constexpr uint32_t kResetKeptModes =
    MODE_BS_AS_DEL | MODE_CURSOR_VISIBLE | MODE_SCROLL_ON_OUTPUT | MODE_SCROLL_ON_KEYPRESS | ~(MODE_VT52 - 1u);

// How the renderer draws the cursor cell (ESC [ n SP q); the blinking forms are drawn steady.
enum class CursorShape : uint8_t { block, underline, bar };

// Bits of Terminal::notifyBits.
constexpr uint8_t NOTIFY_REDRAW = 0x01;
constexpr uint8_t NOTIFY_TITLE = 0x02;
constexpr uint8_t NOTIFY_FONT = 0x04;
constexpr uint8_t NOTIFY_RESIZE = 0x08;
constexpr uint8_t NOTIFY_MOVE = 0x10;
constexpr uint8_t NOTIFY_CLIPBOARD = 0x20;      // clipboardText is to go on the system clipboard
constexpr uint8_t NOTIFY_CLIPBOARD_READ = 0x40; // the program asked for the clipboard's text

// What the parser is skipping when an unfinished sequence grew too long to keep queued
// (see feedParser): the rest of it is thrown away as it arrives.
enum class ParserDiscard : uint8_t {
    none,
    controlSequence, // ESC [ ...: up to its final code unit
    escapeSequence,  // ESC and intermediates: up to the final code unit after them
    commandNumber,   // ESC ] digits: up to ";" (then commandString) or another code unit (kept)
    commandString,   // the string of ESC ] n ;, ESC P, ESC _, ESC ^ or ESC X: up to its terminator
    clipboardData,   // the base64 text of ESC ] 52 ; Pc ;: decoded into clipboardDecoder up to its terminator
};

struct Terminal {
    Terminal();                         // the built-in colours until the session is given the application's
    Terminal(const Terminal&) = delete; // currentScreen points into the object itself
    Terminal& operator=(const Terminal&) = delete;
    virtual ~Terminal() = default;

    Screen* currentScreen = &primaryScreen;
    Screen primaryScreen;
    Screen alternateScreen;
    uint8_t outputEncoding = 1; // ENC_SJIS
    uint8_t inputEncodings = 7; // ENC_SJIS | ENC_EUCJP | ENC_UTF8
    bool cjkWidth = true;
    bool useBell = true;
    bool allowClipboardRead = false; // OSC 52 ; ? answered
    bool allowClipboardWrite = true; // OSC 52 sets the clipboard
    uint32_t modes = MODE_CURSOR_VISIBLE | MODE_SCROLL_ON_KEYPRESS;
    uint8_t designatedSet = 0; // G0: 0 ASCII, 1 JIS X 0201 katakana, 2 JIS X 0208
    CursorShape cursorShape = CursorShape::block;
    uint8_t notifyBits = 0;
    uint8_t fontRequest = 0;
    uint32_t resizeRequest = 0; // columns << 16 | rows
    uint32_t moveRequest = 0;   // x << 16 | y
    CodeQueue decodedQueue;
    WriteQueue writeQueue;
    std::u16string title = u"vorn";
    // The keyboard protocols asked for: progressive flags, one stack for each screen, and xterm's
    // modifyOtherKeys level (0 off, 1, 2). A reset clears them.
    KeyFlagStack keyFlags[2];
    uint8_t modifyOtherKeys = 0;
    KeyFlagStack& keyStack() { return keyFlags[currentScreen == &alternateScreen ? 1 : 0]; }
    uint8_t keyFlagsInForce() const { return keyFlags[currentScreen == &alternateScreen ? 1 : 0].flags; }
    // Sent for ENQ; empty sends nothing.
    std::u16string answerback;

    // Parser state kept between batches. Only an overlong unfinished sequence leaves any.
    ParserDiscard discard = ParserDiscard::none;
    bool discardAfterEsc = false;   // commandString: the last code unit skipped was ESC
    std::vector<int32_t> csiParams; // scratch, reused so that parsing allocates nothing
    // With csiParams, only while a control sequence has ":" sub-parameters: csiJoined[i] is 1
    // when csiParams[i] is followed by ":", so that csiParams[i + 1] belongs to the same group.
    std::vector<uint8_t> csiJoined;

    // The hyperlinks of OSC 8 that cells name in their style.
    LinkTable links;
    // OSC 52 for the window: the text to put on the clipboard (NOTIFY_CLIPBOARD), and the
    // selection name to answer a read with (NOTIFY_CLIPBOARD_READ).
    std::u16string clipboardText;
    std::string clipboardTarget;
    // The text of an OSC 52 too long to wait in the queue, decoded as it arrives.
    Base64Decoder clipboardDecoder;
    // The direct colours of rainbow text, by the text of their SGR.
    DirectColourTexts directColourTexts;

    // BEL when useBell; the session points it at the platform beep.
    void (*beepHook)() = nullptr;

    // The colours this session is drawn with, which OSC 4, 10, 11 and 12 change, and those it was
    // given, which OSC 104, 110, 111 and 112 and a full reset bring back.
    ColourSet colours;
    ColourSet defaultColours;
    // The colour named by a colour name of the resource file (its spelling, without regard to
    // case), for OSC colour specifications; the session points it at the option parser's table.
    bool (*colourNameHook)(const std::string& name, Colour& colour) = nullptr;
    // Both colour sets to colourSet.
    void setColours(const ColourSet& colourSet)
    {
        colours = colourSet;
        defaultColours = colourSet;
    }

    // op 'h' or 's' sets bits, 'l' or 'r' clears them, 't' sets them when none is set and clears
    // them otherwise; a change of exactly MODE_ALTERNATE switches currentScreen.
    void setMode(char op, uint32_t bits);
    // Terminal reset: the menu's reset is (true, true), ESC c is (true, false).
    void resetTty(bool full, bool clearQueues);
    // Both screens to columns by rows (clamped by Screen::resize); they always keep one size.
    void resizeScreens(uint32_t columns, uint32_t rows);
    // One batch of shell output: decodes the complete characters at the front of bytes (an
    // unfinished one stays there for the next batch) and parses what is decoded. notifyBits then
    // tells what the batch changed.
    void feedBytes(ByteQueue& bytes);
};

} // namespace vorn
