/*
 * Checks the bytes a session queues for its shell when keys, characters, pastes, mouse buttons and
 * focus changes come in. Each test takes the session's lock, calls one of the Tty's sending
 * methods and compares the write queue, which queued reads and empties. Modes and the output
 * encoding are set first, because they decide the form of the bytes. Some methods also return
 * whether the view moved or whether the event was taken, and one test mixes typed input with
 * parser replies in the same queue.
 */
#include "session/tty.h"

#include "core/decoding.h"
#include "core/parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Short names keep the tables below readable; they combine with |.
constexpr unsigned S = kModifierShift, C = kModifierCtrl, A = kModifierAlt, L = kModifierCapsLock;

// Hands over what is waiting and empties the queue, so the next check in the same session sees
// only new bytes.
std::string queued(Tty& tty)
{
    // The size is passed along because the queue may hold zero bytes, which would otherwise end
    // the string.
    std::string s(reinterpret_cast<const char*>(tty.writeQueue.data()), tty.writeQueue.size());
    tty.writeQueue.clear();
    return s;
}

struct KeyCase {
    const char* name;
    unsigned vk;
    unsigned modifiers;
    uint32_t modes; // set on top of a new session's
    // A std::string rather than a C string, since Ctrl with '2' or the space sends a single zero
    // byte.
    std::string bytes;
};

void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class SendKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SendKey, QueuesTheKeysBytes)
{
    const KeyCase& k = GetParam();
    Tty tty;
    // 'h' switches the given modes on and 'l' switches them off; modes that are on by default stay
    // on, and 0 changes nothing.
    tty.setMode('h', k.modes);
    LockGuard g(tty.lock);
    tty.sendKey(k.vk, k.modifiers);
    EXPECT_EQ(queued(tty), k.bytes);
}

// Kept apart from the text after it: in a literal such as "\x1ba" the letter would be read as
// another hex digit.
const std::string ESC = "\x1b";

// Alt puts an ESC in front of the key's own bytes. On the arrows Shift makes the last letter
// small, Ctrl does so after ESC O, and with both held the Shift form is sent, even in application
// mode. Ctrl swaps the two Backspace codes, whichever is the normal one: 0x08 and 0x7F, or the
// reverse with MODE_BS_AS_DEL. A modifier pressed alone, a key without a character and a code
// beyond the table queue nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, SendKey,
    ::testing::Values(
        KeyCase{"Up", 0x26, 0, 0, ESC + "[A"}, KeyCase{"UpApplication", 0x26, 0, MODE_APP_CURSOR, ESC + "OA"},
        KeyCase{"ShiftUp", 0x26, S, 0, ESC + "[a"}, KeyCase{"CtrlUp", 0x26, C, 0, ESC + "Oa"},
        KeyCase{"AltUp", 0x26, A, 0, ESC + ESC + "[A"}, KeyCase{"Left", 0x25, 0, 0, ESC + "[D"},
        KeyCase{"ShiftCtrlRight", 0x27, S | C, MODE_APP_CURSOR, ESC + "[c"}, KeyCase{"F1", 0x70, 0, 0, ESC + "[11~"},
        KeyCase{"ShiftF1", 0x70, S, 0, ESC + "[23~"}, KeyCase{"ShiftF10", 0x79, S, 0, ESC + "[34~"},
        KeyCase{"ShiftF11", 0x7A, S, 0, ESC + "[23$"}, KeyCase{"F6", 0x75, 0, 0, ESC + "[17~"},
        KeyCase{"F16", 0x7F, 0, 0, ESC + "[29~"}, KeyCase{"F24", 0x87, 0, 0, ESC + "[38~"},
        KeyCase{"CtrlShiftPageUp", 0x21, S | C, 0, ESC + "[5@"}, KeyCase{"CtrlPageUp", 0x21, C, 0, ESC + "[5~"},
        KeyCase{"AltDelete", 0x2E, A, 0, ESC + ESC + "[3~"}, KeyCase{"Home", 0x24, 0, 0, ESC + "[1~"},
        KeyCase{"End", 0x23, 0, 0, ESC + "[4~"}, KeyCase{"Backspace", 0x08, 0, 0, "\x08"},
        KeyCase{"BackspaceAsDel", 0x08, 0, MODE_BS_AS_DEL, "\x7f"},
        KeyCase{"CtrlBackspaceAsDel", 0x08, C, MODE_BS_AS_DEL, "\x08"}, KeyCase{"CtrlBackspace", 0x08, C, 0, "\x7f"},
        KeyCase{"AltBackspace", 0x08, A, 0, ESC + "\x08"}, KeyCase{"Ctrl2", '2', C, 0, std::string(1, '\0')},
        KeyCase{"CtrlSpace", 0x20, C, 0, std::string(1, '\0')}, KeyCase{"Ctrl3", '3', C, 0, "\x1b"},
        KeyCase{"Ctrl7", '7', C, 0, "\x1f"}, KeyCase{"Ctrl8", '8', C, 0, "\x7f"},
        KeyCase{"CtrlSlash", 0xBF, C, 0, "\x1f"}, KeyCase{"CtrlQuestion", 0xBF, C | S, 0, "\x7f"},
        KeyCase{"CtrlMinus", 0xBD, C, 0, "\x1f"}, KeyCase{"CtrlA", 'A', C, 0, "\x01"},
        KeyCase{"CtrlShiftA", 'A', C | S, 0, "\x01"}, KeyCase{"CtrlBracket", 0xDB, C, 0, "\x1b"},
        KeyCase{"Ctrl1", '1', C, 0, "1"}, KeyCase{"AltA", 'A', A, 0, ESC + "a"}, KeyCase{"ShiftA", 'A', S, 0, "A"},
        KeyCase{"CapsA", 'A', L, 0, "A"}, KeyCase{"ShiftCapsA", 'A', S | L, 0, "a"}, KeyCase{"Enter", 0x0D, 0, 0, "\r"},
        KeyCase{"CtrlEnter", 0x0D, C, 0, "\r"}, KeyCase{"Tab", 0x09, 0, 0, "\t"}, KeyCase{"Escape", 0x1B, 0, 0, ESC},
        KeyCase{"Shift", 0x10, S, 0, ""}, KeyCase{"Ctrl", 0x11, C, 0, ""}, KeyCase{"Alt", 0x12, A, 0, ""},
        KeyCase{"RightAlt", 0xA5, A, 0, ""}, KeyCase{"LeftShift", 0xA0, S, 0, ""},
        KeyCase{"NoCharacter", 0x5B, 0, 0, ""}, KeyCase{"BeyondTheTable", 0x1FF, 0, 0, ""}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// A session whose view is scrolled back into the scrollback.
class ScrolledBack : public ::testing::Test {
protected:
    // Fills some scrollback behind a page of 3 rows, then puts the view at the oldest line. The
    // guard ends with SetUp, so each test takes the lock for itself.
    void SetUp() override
    {
        LockGuard g(tty.lock);
        tty.primaryScreen.saveLines = 10;
        tty.primaryScreen.applySaveLines();
        tty.primaryScreen.resize(10, 3);
        for (int i = 0; i < 5; ++i)
            tty.primaryScreen.index();
        tty.primaryScreen.pageTop = 0;
    }
    // The view shows the newest rows when its top is one page, 3 rows, before the end.
    bool atBottom() const { return tty.primaryScreen.pageTop == tty.primaryScreen.nbLines() - 3; }
    Tty tty;
};

// A new session scrolls on a keypress by default. The return value tells the caller to redraw,
// because the view has moved.
TEST_F(ScrolledBack, CharacterKeysShowTheNewestRowsAndAskForARedraw)
{
    LockGuard g(tty.lock);
    EXPECT_EQ(tty.sendKey('A', 0), NOTIFY_REDRAW);
    EXPECT_TRUE(atBottom());
}

// Backspace, Page Up, Up, F1 and Shift do not bring the view down, even with the mode on.
TEST_F(ScrolledBack, OtherKeysNeverScroll)
{
    LockGuard g(tty.lock);
    for (unsigned vk : {0x08u, 0x21u, 0x26u, 0x70u, 0x10u}) {
        EXPECT_EQ(tty.sendKey(vk, 0), 0) << vk;
        EXPECT_EQ(tty.primaryScreen.pageTop, 0u) << vk;
    }
}

// Switching the mode off leaves the view alone for both ways in, sendKey and typeChar.
TEST_F(ScrolledBack, WithoutTheModeNothingScrolls)
{
    LockGuard g(tty.lock);
    tty.setMode('l', MODE_SCROLL_ON_KEYPRESS);
    EXPECT_EQ(tty.sendKey('A', 0), 0);
    EXPECT_EQ(tty.typeChar(u'x'), 0);
    EXPECT_EQ(tty.primaryScreen.pageTop, 0u);
}

TEST_F(ScrolledBack, TypedCharactersShowTheNewestRows)
{
    LockGuard g(tty.lock);
    EXPECT_EQ(tty.typeChar(u'x'), NOTIFY_REDRAW);
    EXPECT_TRUE(atBottom());
}

TEST_F(ScrolledBack, KeysAtTheNewestRowsAskForNoRedraw)
{
    LockGuard g(tty.lock);
    // The view is already at the bottom, so a key moves nothing and no redraw is asked for.
    tty.primaryScreen.setViewTop(tty.primaryScreen.bottomTop());
    EXPECT_EQ(tty.sendKey('A', 0), 0);
    EXPECT_EQ(tty.typeChar(u'x'), 0);
    EXPECT_TRUE(atBottom());
}

// The encoding is looked at for each character, so a change between two calls takes effect at
// once: U+3042 is two bytes in Shift_JIS and three in UTF-8.
TEST(TypeChar, EncodesInTheOutputEncoding)
{
    Tty tty;
    LockGuard g(tty.lock);
    tty.outputEncoding = ENC_SJIS;
    tty.typeChar(u'\u3042');
    EXPECT_EQ(queued(tty), "\x82\xa0");
    tty.outputEncoding = ENC_UTF8;
    tty.typeChar(u'\u3042');
    EXPECT_EQ(queued(tty), "\xe3\x81\x82");
    tty.putChar(0);
    EXPECT_EQ(queued(tty), std::string(1, '\0'));
}

// A character beyond U+FFFF typed as two messages, one per surrogate, goes out whole; as one code
// point it goes out the same; a surrogate without its partner goes nowhere.
TEST(TypeChar, JoinsSurrogatesTypedInTurn)
{
    // The pair D83D DE00 joins to 0x10000 + (0x3D << 10) + 0x200 = U+1F600. When a second first
    // half arrives, it replaces the one that was waiting. U+20BB7 has no code in Shift_JIS or
    // EUC-JP and is dropped, without harm to the character typed after it.
    struct {
        std::vector<uint32_t> typed;
        uint8_t encoding;
        std::string bytes;
    } cases[] = {
        {{0xD83D, 0xDE00}, ENC_UTF8, "\xF0\x9F\x98\x80"},
        {{0x1F600}, ENC_UTF8, "\xF0\x9F\x98\x80"},
        {{'a', 0xDE00, 'b'}, ENC_UTF8, "ab"},
        {{0xD83D, 'a'}, ENC_UTF8, "a"},
        {{0xD83D, 0xD83D, 0xDE00}, ENC_UTF8, "\xF0\x9F\x98\x80"},
        {{0xD842, 0xDFB7}, ENC_SJIS, ""},
        {{0xD842, 0xDFB7, 0x3042}, ENC_EUCJP, "\xA4\xA2"},
    };
    for (const auto& c : cases) {
        // A fresh session for each case, so half a pair left waiting by one cannot join with the
        // next.
        Tty tty;
        LockGuard g(tty.lock);
        tty.outputEncoding = c.encoding;
        for (uint32_t u : c.typed)
            tty.typeChar(u);
        EXPECT_EQ(queued(tty), c.bytes) << c.typed.size() << " typed, first U+" << std::hex << c.typed[0];
    }
}

// A newline becomes a carriage return, as the Enter key sends, and carriage returns in the text
// are dropped. So "\r\n" gives one line end and not two.
TEST(PutText, SendsLineEndsAsCarriageReturns)
{
    struct {
        const char16_t* text;
        std::string bytes;
    } cases[] = {
        {u"a\r\nb", "a\rb"}, {u"a\nb\n", "a\rb\r"}, {u"a\rb", "ab"}, {u"", ""}, {u"\u3042z", "\xe3\x81\x82z"},
    };
    Tty tty;
    LockGuard g(tty.lock);
    tty.outputEncoding = ENC_UTF8;
    for (const auto& c : cases) {
        tty.putText(c.text);
        EXPECT_EQ(queued(tty), c.bytes);
    }
}

TEST(SendFormatted, KeepsAtMost254Characters)
{
    Tty tty;
    LockGuard g(tty.lock);
    tty.sendFormatted("%d;%s", 42, "x");
    EXPECT_EQ(queued(tty), "42;x");
    // The full text would be 299 spaces and a 7; the cut at 254 loses the digit.
    tty.sendFormatted("%300d", 7);
    EXPECT_EQ(queued(tty), std::string(254, ' '));
}

TEST(SendFormatted, TypedBytesBehindAFloodOfQueriesAllArriveInOrder)
{
    // Keys, pastes and key sequences between batches of ESC Z requests, with the queue taken 128 bytes
    // at a time as the reader thread does: every typed byte reaches the shell, in order, while
    // the replies stay within the bound.
    Tty tty;
    LockGuard g(tty.lock);
    tty.outputEncoding = ENC_UTF8;
    std::u16string flood;
    // Each ESC Z makes the parser queue one reply, so a batch asks for 1000 of them.
    for (int i = 0; i < 1000; ++i)
        flood += u"\033Z";
    std::string written;
    // Takes the oldest bytes, at most 128, from the front of the queue and keeps them in written.
    auto shellReads = [&] {
        size_t take = tty.writeQueue.size() < 128 ? tty.writeQueue.size() : 128;
        written.append(reinterpret_cast<const char*>(tty.writeQueue.data()), take);
        tty.writeQueue.consume(take);
    };
    // Plays the part of shell output: the requests go into the decoded queue and the parser
    // answers them into the write queue.
    auto output = [&] {
        tty.decodedQueue.append(flood.data(), flood.size());
        feedParser(tty);
    };
    output();
    tty.putText(u"echo one\n");
    output();
    tty.sendKey(0x26, 0); // Up: ESC [ A
    // Each round adds one typed digit and a whole batch of requests but reads only 128 bytes, so
    // input has to get in while replies are waiting.
    for (int i = 0; i < 10; ++i) {
        tty.putChar(u'0' + i);
        output();
        shellReads();
    }
    tty.sendFormatted("%s", "two");
    output();
    while (!tty.writeQueue.empty())
        shellReads();

    const std::string reply = "\x1b[?1;2c";
    std::string typed;
    size_t replies = 0;
    for (size_t i = 0; i < written.size();) {
        // Only a whole 7-byte reply counts as one; the ESC of the Up key differs after "[" and so
        // falls through to the typed bytes. A reply broken up by typed input would show up in
        // typed and fail the comparison.
        if (written.compare(i, reply.size(), reply) == 0) {
            ++replies;
            i += reply.size();
        } else {
            typed += written[i++];
        }
    }
    EXPECT_EQ(typed, "echo one\r\x1b[A0123456789two");
    // Each batch of output adds at most the bound and one reply to what is still waiting.
    EXPECT_LE(replies * reply.size(), 13 * (kReplyBacklog + reply.size()));
    // Thirteen batches ran: two before the loop, ten in it and one after. The bound may drop
    // replies but must not silence them altogether.
    EXPECT_GE(replies, 13 * 1u);
}

// One mouse event with 0-based cells. taken and bytes are separate because an event outside the
// page is taken and yet sends nothing.
struct MouseCase {
    const char* name;
    uint32_t modes;
    int button, column, row;
    bool pressed;
    unsigned modifiers;
    bool taken;
    std::string bytes;
};

void PrintTo(const MouseCase& m, std::ostream* os) { *os << m.name; }

class MouseReport : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseReport, ReportsButtonsInsideThePage)
{
    const MouseCase& m = GetParam();
    Tty tty;
    LockGuard g(tty.lock);
    tty.outputEncoding = ENC_UTF8;
    // Wide enough for columns past 222, where the one-byte form reaches its limit.
    tty.primaryScreen.resize(300, 24);
    tty.setMode('h', m.modes);
    EXPECT_EQ(tty.sendMouseReport(m.button, m.column, m.row, m.pressed, m.modifiers), m.taken);
    EXPECT_EQ(queued(tty), m.bytes);
}

// In the older form each value is sent as one character, 32 above the number: the button, then the
// 1-based column and row. Middle with Ctrl at column 9, row 4 gives 32 + 1 + 16 = 0x31, 0x2A and
// 0x25. Shift adds 4, Alt 8 and Ctrl 16, and a release always sends button 3. MODE_MOUSE_SGR only
// selects the format: without a reporting mode the event is not taken.
INSTANTIATE_TEST_SUITE_P(
    Reports, MouseReport,
    ::testing::Values(
        MouseCase{"LeftPress", MODE_MOUSE, 0, 0, 0, true, 0, true, ESC + "[M\x20\x21\x21"},
        MouseCase{"LeftRelease", MODE_MOUSE, 0, 0, 0, false, 0, true, ESC + "[M\x23\x21\x21"},
        MouseCase{"MiddleCtrl", MODE_MOUSE_X10, 1, 9, 4, true, C, true, ESC + "[M\x31\x2a\x25"},
        MouseCase{"RightShiftAlt", MODE_MOUSE, 2, 1, 2, true, S | A, true, ESC + "[M\x2e\x22\x23"},
        MouseCase{"Off", 0, 0, 0, 0, true, 0, false, ""},
        MouseCase{"OutsideThePage", MODE_MOUSE, 0, 5, 24, true, 0, true, ""},
        MouseCase{"NegativeCell", MODE_MOUSE, 0, -1, 0, true, 0, true, ""},
        // Coordinates past one byte stay at the last byte value instead of wrapping.
        MouseCase{"Column221", MODE_MOUSE, 0, 221, 0, true, 0, true, ESC + "[M\x20\xc3\xbe\x21"},
        MouseCase{"Column260", MODE_MOUSE, 0, 260, 0, true, 0, true, ESC + "[M\x20\xc3\xbf\x21"},
        // The SGR form: decimal 1-based cells without a limit, M for a press, m for a
        // release, which names its button.
        MouseCase{"SgrLeftPress", MODE_MOUSE | MODE_MOUSE_SGR, 0, 0, 0, true, 0, true, ESC + "[<0;1;1M"},
        MouseCase{"SgrLeftRelease", MODE_MOUSE | MODE_MOUSE_SGR, 0, 0, 0, false, 0, true, ESC + "[<0;1;1m"},
        MouseCase{"SgrMiddleCtrlRelease", MODE_MOUSE_X10 | MODE_MOUSE_SGR, 1, 9, 4, false, C, true, ESC + "[<17;10;5m"},
        MouseCase{"SgrRightShiftAlt", MODE_MOUSE | MODE_MOUSE_SGR, 2, 1, 2, true, S | A, true, ESC + "[<14;2;3M"},
        MouseCase{"SgrColumn240", MODE_MOUSE | MODE_MOUSE_SGR, 0, 239, 0, true, 0, true, ESC + "[<0;240;1M"},
        MouseCase{"SgrLastCell", MODE_MOUSE | MODE_MOUSE_SGR, 2, 299, 23, false, 0, true, ESC + "[<2;300;24m"},
        MouseCase{"SgrOutsideThePage", MODE_MOUSE | MODE_MOUSE_SGR, 0, 300, 0, true, 0, true, ""},
        MouseCase{"SgrWithoutReporting", MODE_MOUSE_SGR, 0, 0, 0, true, 0, false, ""}),
    [](const ::testing::TestParamInfo<MouseCase>& i) { return std::string(i.param.name); });

// In the two-byte encodings some bytes from 0x80 up stand for characters that encode as two
// bytes; a coordinate byte must still reach the shell as exactly one byte, or the report is
// misread and its last byte taken as typed input.
TEST(MouseReport, CoordinatesAreOneByteInEveryEncoding)
{
    for (uint8_t encoding : {ENC_SJIS, ENC_EUCJP, ENC_UTF8}) {
        Tty tty;
        LockGuard g(tty.lock);
        tty.outputEncoding = encoding;
        tty.primaryScreen.resize(300, 300);
        tty.setMode('h', MODE_MOUSE);
        // Runs past the limit, so both the growing values and the capped ones are covered.
        for (int cell = 0; cell < 300; ++cell) {
            tty.sendMouseReport(0, cell, 0, true, 0);
            std::string bytes = queued(tty);
            if (encoding == ENC_UTF8 && cell >= 95)
                continue; // a code unit from 0x80 up takes two bytes, as the UTF-8 mouse mode has it
            // Column 221 gives 254; column 222 reaches 255, and all later ones stay there.
            unsigned char x = static_cast<unsigned char>(cell < 222 ? cell + 33 : 255);
            // The space is button 0 and the exclamation mark is row 0, each with its offset added.
            EXPECT_EQ(bytes, ESC + "[M" + " " + std::string(1, static_cast<char>(x)) + "!")
                << "encoding " << int(encoding) << " column " << cell;
        }
    }
}

TEST(MouseReport, SgrBytesAreTheSameInEveryEncoding)
{
    for (uint8_t encoding : {ENC_SJIS, ENC_EUCJP, ENC_UTF8}) {
        Tty tty;
        LockGuard g(tty.lock);
        tty.outputEncoding = encoding;
        tty.primaryScreen.resize(300, 300);
        tty.setMode('h', MODE_MOUSE | MODE_MOUSE_SGR);
        // Shift and Ctrl add 4 and 16 to button 0; column 239 and row 254 go out 1-based as 240
        // and 255. Plain digits read the same in all three encodings.
        tty.sendMouseReport(0, 239, 254, true, S | C);
        EXPECT_EQ(queued(tty), ESC + "[<20;240;255M") << "encoding " << int(encoding);
    }
}

// One paste: the modes and encoding in force, the clipboard text, which may be null, and the bytes
// the shell must receive.
struct PasteCase {
    const char* name;
    uint32_t modes;
    uint8_t encoding;
    const char16_t* text;
    std::string bytes;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PutPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PutPaste, BracketsThePasteWhenAsked)
{
    const PasteCase& c = GetParam();
    Tty tty;
    LockGuard g(tty.lock);
    tty.outputEncoding = c.encoding;
    tty.setMode('h', c.modes);
    tty.putPaste(c.text);
    EXPECT_EQ(queued(tty), c.bytes);
}

// The marks around a bracketed paste. ESC has to be defined above them, since globals in a file
// are initialised in order.
const std::string OPEN = ESC + "[200~", CLOSE = ESC + "[201~";

// Line ends are treated as in putText with and without brackets. Inside brackets each ESC is
// removed, so pasted text holding the closing mark arrives as "[201~" and cannot end the paste
// early; without brackets ESC passes through. Characters the encoding lacks and surrogates without
// a partner are left out while the rest still goes. Empty or null text sends nothing, not even the
// marks.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PutPaste,
    ::testing::Values(PasteCase{"plain", 0, ENC_UTF8, u"a\r\nb\n", "a\rb\r"},
                      PasteCase{"plainKeepsEsc", 0, ENC_UTF8, u"a\x1b[201~b", "a\x1b[201~b"},
                      PasteCase{"bracketed", MODE_BRACKETED_PASTE, ENC_UTF8, u"echo 1\r\necho 2\n",
                                OPEN + "echo 1\recho 2\r" + CLOSE},
                      PasteCase{"escCannotEndTheBracket", MODE_BRACKETED_PASTE, ENC_UTF8, u"a\x1b[201~b\x1b",
                                OPEN + "a[201~b" + CLOSE},
                      PasteCase{"loneCrDropped", MODE_BRACKETED_PASTE, ENC_UTF8, u"a\rb", OPEN + "ab" + CLOSE},
                      // Beyond U+FFFF: the clipboard's surrogate pair goes out as one character.
                      PasteCase{"emojiAsFourBytes", 0, ENC_UTF8, u"\U0001F600 \U00020BB7",
                                "\xF0\x9F\x98\x80 \xF0\xA0\xAE\xB7"},
                      PasteCase{"loneSurrogatesDropped", 0, ENC_UTF8,
                                u"a\xD83D"
                                u"b\xDE00"
                                u"c\xDE00\xD83D",
                                "abc"},
                      PasteCase{"noCodeInShiftJis", 0, ENC_SJIS, u"\u3042\U0001F600\u3044", "\x82\xA0\x82\xA2"},
                      PasteCase{"noCodeInEucJp", 0, ENC_EUCJP, u"\U00020BB7\u91CE", "\xCC\xEE"},
                      PasteCase{"utf8", MODE_BRACKETED_PASTE, ENC_UTF8, u"\u3042", OPEN + "\xe3\x81\x82" + CLOSE},
                      PasteCase{"shiftJis", MODE_BRACKETED_PASTE, ENC_SJIS, u"\u3042", OPEN + "\x82\xa0" + CLOSE},
                      PasteCase{"eucJp", MODE_BRACKETED_PASTE, ENC_EUCJP, u"\u3042", OPEN + "\xa4\xa2" + CLOSE},
                      PasteCase{"emptySendsNothing", MODE_BRACKETED_PASTE, ENC_UTF8, u"", ""},
                      PasteCase{"nullSendsNothing", MODE_BRACKETED_PASTE, ENC_UTF8, nullptr, ""}),
    [](const ::testing::TestParamInfo<PasteCase>& i) { return std::string(i.param.name); });

TEST(PutPaste, ResetEndsTheBrackets)
{
    Tty tty;
    LockGuard g(tty.lock);
    tty.setMode('h', MODE_BRACKETED_PASTE);
    // A reset must clear the mode, or a shell that never asked for brackets would get them as
    // typed input.
    tty.resetTty(true, true);
    tty.putPaste(u"x");
    EXPECT_EQ(queued(tty), "x");
}

TEST(SendFocus, ReportsOnlyWhenAsked)
{
    for (uint8_t encoding : {ENC_SJIS, ENC_EUCJP, ENC_UTF8}) {
        Tty tty;
        LockGuard g(tty.lock);
        tty.outputEncoding = encoding;
        tty.sendFocus(true);
        tty.sendFocus(false);
        // Both changes came while the mode was off, so they are dropped and not kept for later.
        EXPECT_EQ(queued(tty), "");
        tty.setMode('h', MODE_FOCUS_EVENTS);
        tty.sendFocus(false);
        tty.sendFocus(true);
        EXPECT_EQ(queued(tty), ESC + "[O" + ESC + "[I") << "encoding " << int(encoding);
        tty.setMode('l', MODE_FOCUS_EVENTS);
        tty.sendFocus(true);
        EXPECT_EQ(queued(tty), "");
    }
}

} // namespace
} // namespace vorn
