// DEC private modes, the alternate screen, and the mode operations of the terminal record.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

struct ModeCase {
    int mode;
    uint32_t bit;
};

// GoogleTest prints a failing parameter through this operator and would otherwise dump its bytes.
std::ostream& operator<<(std::ostream& os, const ModeCase& c) { return os << "mode " << c.mode; }

class DecModes : public ::testing::TestWithParam<ModeCase> {};

// Builds the private-mode sequence with the number in decimal, so 25 with 'h' gives ESC [ ? 2 5 h.
std::u16string modeSequence(int mode, char16_t final)
{
    std::u16string s = u"\033[?";
    for (char ch : std::to_string(mode))
        s.push_back(char16_t(ch));
    s.push_back(final);
    return s;
}

// Mode 2 is left by VT52's own ESC <, tested with the VT52 commands.
TEST_P(DecModes, SetResetToggleSaveRestore)
{
    const ModeCase& c = GetParam();
    ParserTest p;
    // The bits outside the tested one are kept from before the first sequence and compared at the
    // end, so a sequence that disturbs another mode shows up.
    uint32_t others = p.t.modes & ~c.bit;
    auto has = [&] { return (p.t.modes & c.bit) == c.bit; };
    p.feed(modeSequence(c.mode, u'h'));
    EXPECT_TRUE(has());
    p.feed(modeSequence(c.mode, u'l'));
    EXPECT_FALSE(p.t.modes & c.bit);
    // The bit is off when s is sent and on afterwards, so s sets like h. The r below then clears
    // like l, and neither brings back an earlier value.
    p.feed(modeSequence(c.mode, u's'));
    EXPECT_TRUE(has());
    p.feed(modeSequence(c.mode, u'r'));
    EXPECT_FALSE(p.t.modes & c.bit);
    p.feed(modeSequence(c.mode, u't'));
    EXPECT_TRUE(has());
    // The toggle is sent twice to cover both directions, off to on and on to off.
    p.feed(modeSequence(c.mode, u't'));
    EXPECT_FALSE(p.t.modes & c.bit);
    p.feed(modeSequence(c.mode, u'x')); // other finals do nothing
    EXPECT_FALSE(p.t.modes & c.bit);
    EXPECT_EQ(p.t.modes & ~c.bit, others);
}

// Several numbers share a bit: 47, 1047 and 1049 all map to MODE_ALTERNATE, and 1000 to 1003 to
// MODE_MOUSE. Setting one number of such a group therefore also sets the others.
INSTANTIATE_TEST_SUITE_P(
    Table, DecModes,
    ::testing::Values(ModeCase{1, MODE_APP_CURSOR}, ModeCase{3, MODE_STORED3}, ModeCase{4, MODE_STORED4},
                      ModeCase{5, MODE_REVERSE_VIDEO}, ModeCase{6, MODE_STORED6}, ModeCase{7, MODE_STORED7},
                      ModeCase{9, MODE_MOUSE_X10}, ModeCase{25, MODE_CURSOR_VISIBLE}, ModeCase{35, MODE_STORED35},
                      ModeCase{40, MODE_STORED40}, ModeCase{47, MODE_ALTERNATE}, ModeCase{66, MODE_APP_KEYPAD},
                      ModeCase{67, MODE_BS_AS_DEL}, ModeCase{1000, MODE_MOUSE}, ModeCase{1001, MODE_MOUSE},
                      ModeCase{1002, MODE_MOUSE}, ModeCase{1003, MODE_MOUSE}, ModeCase{1010, MODE_SCROLL_ON_OUTPUT},
                      ModeCase{1011, MODE_SCROLL_ON_KEYPRESS}, ModeCase{1047, MODE_ALTERNATE},
                      ModeCase{1049, MODE_ALTERNATE}, ModeCase{1004, MODE_FOCUS_EVENTS}, ModeCase{1006, MODE_MOUSE_SGR},
                      ModeCase{2004, MODE_BRACKETED_PASTE}));

TEST(DecModes, ModeBitValues)
{
    // The numbers other parts of the program store and compare.
    EXPECT_EQ(MODE_ALTERNATE, 0x10u);
    EXPECT_EQ(MODE_APP_CURSOR, 0x40u);
    EXPECT_EQ(MODE_BS_AS_DEL, 0x100u);
    EXPECT_EQ(MODE_CURSOR_VISIBLE, 0x400u);
    EXPECT_EQ(MODE_MOUSE_X10 | MODE_MOUSE, 0x1800u);
    EXPECT_EQ(MODE_SCROLL_ON_OUTPUT | MODE_SCROLL_ON_KEYPRESS, 0x6000u);
    EXPECT_EQ(MODE_VT52, 0x10000u);
    EXPECT_EQ(MODE_FOCUS_EVENTS | MODE_MOUSE_SGR | MODE_BRACKETED_PASTE, 0xE0000u);
    Terminal t;
    // A new terminal starts with the cursor visible (0x400) and scrolling on a key press (0x4000).
    EXPECT_EQ(t.modes, 0x4400u);
}

TEST(DecModes, UnknownModesAndEmptyListsChangeNothing)
{
    ParserTest p;
    uint32_t before = p.t.modes;
    // Besides unknown numbers this covers an empty list, mode 0, and 4294967308, which is 2^32 +
    // 12 and so does not fit in 32 bits.
    p.feed(u"\033[?12h\033[?h\033[?1005h\033[?2027h\033[?0h\033[?4294967308h");
    EXPECT_EQ(p.t.modes, before);
}

TEST(DecModes, SeveralModesInOneSequence)
{
    ParserTest p;
    // The cursor bit is on by default, so this leaves the key-press scrolling bit alone. The
    // toggle that follows finds all three listed modes off and turns them on.
    p.feed(u"\033[?1;1000;25l");
    EXPECT_EQ(p.t.modes, uint32_t(MODE_SCROLL_ON_KEYPRESS));
    p.feed(u"\033[?1;1000;25t");
    EXPECT_EQ(p.t.modes, uint32_t(MODE_SCROLL_ON_KEYPRESS | MODE_APP_CURSOR | MODE_MOUSE | MODE_CURSOR_VISIBLE));
}

TEST(DecModes, CursorVisibilityExamples)
{
    ParserTest p;
    p.feed(u"\033[?25t");
    EXPECT_FALSE(p.t.modes & MODE_CURSOR_VISIBLE);
    p.feed(u"\033[?25s");
    EXPECT_TRUE(p.t.modes & MODE_CURSOR_VISIBLE);
    p.feed(u"\033[?25r");
    EXPECT_FALSE(p.t.modes & MODE_CURSOR_VISIBLE);
}

// The three alternate-screen modes differ in when the alternate screen is erased.
class AlternateScreen : public ::testing::Test {
protected:
    // The member p is built before this body runs. The text leaves the primary cursor at column 3
    // of row 1, which the tests check after coming back.
    AlternateScreen() { p.feed(u"primary\r\n  x"); }
    bool onAlternate() { return p.t.currentScreen == &p.t.alternateScreen; }
    ParserTest p{20, 5};
};

TEST_F(AlternateScreen, Mode47KeepsBothScreens)
{
    p.feed(u"\033[?47hALT");
    EXPECT_TRUE(onAlternate());
    EXPECT_EQ(p.row(0), u"ALT");
    p.feed(u"\033[?47l");
    EXPECT_FALSE(onAlternate());
    EXPECT_EQ(p.row(0), u"primary");
    EXPECT_EQ(p.row(1), u"  x");
    // The primary screen has its own cursor, which writing ALT on the other screen did not move.
    EXPECT_EQ(p.screen().curX, 3u);
    EXPECT_EQ(p.screen().curY, 1u);
    p.feed(u"\033[?47h");
    EXPECT_EQ(p.row(0), u"ALT");
}

TEST_F(AlternateScreen, Mode1049ErasesOnEntry)
{
    // Mode 47 first leaves ALT on the alternate screen, so an empty row 0 afterwards proves that
    // entry through 1049 erased it.
    p.feed(u"\033[?47hALT\033[?47l\033[?1049h");
    EXPECT_TRUE(onAlternate());
    EXPECT_EQ(p.row(0), u"");
    p.feed(u"ALT\033[?1049l"); // the alternate cursor stayed where it was
    EXPECT_FALSE(onAlternate());
    EXPECT_EQ(p.row(0), u"primary");
    EXPECT_EQ(p.screen().curX, 3u);
    EXPECT_EQ(p.screen().curY, 1u);
    // Erasing on entry left the cursor at column 3, after the earlier ALT, hence the three blanks.
    // Leaving through 1049 did not erase the new text.
    EXPECT_EQ(rowText(p.t.alternateScreen, 0), u"   ALT");
}

TEST_F(AlternateScreen, Mode1047ErasesOnExit)
{
    p.feed(u"\033[?1047hALT");
    EXPECT_EQ(p.row(0), u"ALT");
    p.feed(u"\033[?1047l");
    EXPECT_FALSE(onAlternate());
    EXPECT_EQ(p.row(0), u"primary");
    // row() reads the current screen, now the primary, so the alternate one is read directly.
    EXPECT_EQ(rowText(p.t.alternateScreen, 0), u"");
}

TEST_F(AlternateScreen, ResetOnPrimaryErasesNothing)
{
    // The erase belongs to leaving the alternate screen. A reset sent while the primary is already
    // shown must not touch its text.
    p.feed(u"\033[?1047l\033[?1049l");
    EXPECT_FALSE(onAlternate());
    EXPECT_EQ(p.row(0), u"primary");
}

TEST_F(AlternateScreen, ToggleTwiceReturnsUnchanged)
{
    p.t.setMode('t', MODE_ALTERNATE);
    EXPECT_TRUE(onAlternate());
    p.t.setMode('t', MODE_ALTERNATE);
    EXPECT_FALSE(onAlternate());
    EXPECT_EQ(p.row(0), u"primary");
    EXPECT_EQ(p.row(1), u"  x");
}

TEST(SetMode, Operations)
{
    // None of the values contains MODE_ALTERNATE (0x10), so the cases test the bit arithmetic
    // without switching screens. A toggle treats its bits as a group: 0x40 toggled with 0x41 gives
    // 0, where a plain exclusive or would give 0x1. Unknown operations, including a capital H,
    // change nothing.
    struct Case {
        uint32_t before;
        char op;
        uint32_t bits;
        uint32_t after;
    } cases[] = {
        {0x0, 'h', 0x41, 0x41}, {0x0, 's', 0x41, 0x41},  {0x41, 'l', 0x1, 0x40},
        {0x41, 'r', 0x41, 0x0}, {0x0, 't', 0x41, 0x41},  {0x40, 't', 0x41, 0x0},
        {0x41, 't', 0x41, 0x0}, {0x41, 'x', 0x41, 0x41}, {0x41, 'H', 0x2, 0x41},
    };
    for (const Case& c : cases) {
        Terminal t;
        t.modes = c.before;
        t.setMode(c.op, c.bits);
        EXPECT_EQ(t.modes, c.after) << c.op << " " << c.bits;
    }
}

TEST(SetMode, OnlyTheAlternateBitAloneSwitchesScreens)
{
    Terminal t;
    // The screen switches when the bits are exactly MODE_ALTERNATE. Combined with another bit the
    // call leaves currentScreen on the primary.
    t.setMode('h', MODE_ALTERNATE | MODE_APP_CURSOR);
    EXPECT_EQ(t.currentScreen, &t.primaryScreen);
    // Clears the alternate bit that the combined call may have set, so the next call starts from a
    // state that matches the primary screen.
    t.modes = 0;
    t.setMode('h', MODE_ALTERNATE);
    EXPECT_EQ(t.currentScreen, &t.alternateScreen);
    t.setMode('s', MODE_ALTERNATE);
    EXPECT_EQ(t.currentScreen, &t.alternateScreen);
    t.setMode('r', MODE_ALTERNATE);
    EXPECT_EQ(t.currentScreen, &t.primaryScreen);
}

class ResetTty : public ::testing::Test {
protected:
    // Gives both screens a margin, insert mode and attributes of their own and ends on the
    // alternate one, so a reset that handled just the current screen would be caught. One byte in
    // each queue shows whether the queues were emptied.
    ResetTty()
    {
        // These two are set directly because they must outlive the reset, unlike the modes set by
        // the sequences below.
        p.t.modes |= MODE_BS_AS_DEL | MODE_SCROLL_ON_OUTPUT;
        p.feed(u"main\033[2;4r\033[4h\033[1;32m\033(I\033[?1;1000;9;5h\033[?25l");
        p.feed(u"\033[?1049h\033[3;4r\033[4h\033[7malt");
        p.t.writeQueue.push('r');
        p.t.decodedQueue.push(0x1B);
    }
    ParserTest p{20, 5};
};

TEST_F(ResetTty, FullResetClearsModesAndScreens)
{
    p.t.resetTty(true, false);
    Terminal& t = p.t;
    EXPECT_EQ(t.currentScreen, &t.primaryScreen);
    EXPECT_EQ(t.modes,
              uint32_t(MODE_CURSOR_VISIBLE | MODE_BS_AS_DEL | MODE_SCROLL_ON_OUTPUT | MODE_SCROLL_ON_KEYPRESS));
    EXPECT_EQ(t.designatedSet, 0);
    for (Screen* s : {&t.primaryScreen, &t.alternateScreen}) {
        EXPECT_EQ(s->region_top, 0u);
        EXPECT_EQ(s->region_btm, 0u);
        EXPECT_FALSE(s->insertMode);
        EXPECT_EQ(s->curAttr, 0);
        EXPECT_EQ(s->curX, 0u);
        EXPECT_EQ(s->curY, 0u);
        EXPECT_EQ(rowText(*s, 0), u"");
    }
    EXPECT_EQ(t.primaryScreen.curFg, 2); // the palette indices stay
    // The second argument was false, so the byte waiting in each queue stays.
    EXPECT_EQ(t.writeQueue.size(), 1u);
    EXPECT_EQ(t.decodedQueue.size(), 1u);
}

TEST_F(ResetTty, PartialResetKeepsTextAndCursor)
{
    // Without a full reset the text and cursors stay, but margins and attributes are still
    // cleared, also on the alternate screen that is no longer current.
    p.t.resetTty(false, true);
    Terminal& t = p.t;
    EXPECT_EQ(t.currentScreen, &t.primaryScreen);
    EXPECT_EQ(rowText(t.primaryScreen, 0), u"main");
    EXPECT_EQ(rowText(t.alternateScreen, 0), u"alt");
    EXPECT_EQ(t.alternateScreen.curX, 3u);
    EXPECT_EQ(t.alternateScreen.region_btm, 0u);
    EXPECT_EQ(t.alternateScreen.curAttr, 0);
    EXPECT_EQ(t.writeQueue.size(), 0u);
    EXPECT_EQ(t.decodedQueue.size(), 0u);
}

// Every reset, ESC c and the menu's among them, ends what today's programs asked for.
TEST(ResetTtyRequests, ClearsFocusSgrMouseBracketedPasteAndCursorShape)
{
    ParserTest p;
    for (bool full : {false, true})
        for (bool clearQueues : {false, true}) {
            p.feed(u"\033[?1004;1006;2004h\033[5 q");
            // Asserted first because the zero expected after the reset would prove nothing if the
            // bits had never been set. The loop reuses one parser, so each round has to set them
            // again.
            ASSERT_EQ(p.t.modes & 0xE0000u, 0xE0000u);
            ASSERT_EQ(p.t.cursorShape, CursorShape::bar);
            p.t.resetTty(full, clearQueues);
            EXPECT_EQ(p.t.modes & (MODE_FOCUS_EVENTS | MODE_MOUSE_SGR | MODE_BRACKETED_PASTE), 0u)
                << full << clearQueues;
            EXPECT_EQ(p.t.cursorShape, CursorShape::block) << full << clearQueues;
        }
    p.feed(u"\033[?2004h\033[4 q\033c");
    EXPECT_FALSE(p.t.modes & MODE_BRACKETED_PASTE);
    EXPECT_EQ(p.t.cursorShape, CursorShape::block);
}

TEST_F(ResetTty, KeepsVt52AndHighBits)
{
    p.t.modes |= MODE_VT52 | 0x1000000u | MODE_STORED3 | MODE_STORED4;
    p.t.resetTty(true, true);
    // The mask takes the upper 16 bits, which hold MODE_VT52 (0x10000) and the extra bit
    // 0x1000000. Both must survive even a full reset.
    EXPECT_EQ(p.t.modes & 0xFFFF0000u, MODE_VT52 | 0x1000000u);
    EXPECT_FALSE(p.t.modes & MODE_STORED3);
    EXPECT_FALSE(p.t.modes & MODE_STORED4);
}

} // namespace
} // namespace vorn::test
