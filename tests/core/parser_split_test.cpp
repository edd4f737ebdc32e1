// An item cut by the end of a batch has no effect until it is complete, and a stream gives the
// same result however it is cut into batches. Overlong unfinished items are dropped.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

// Everything the parser can change.
struct Snapshot {
    std::vector<std::u16string> primary, alternate;
    // Attributes and colours of the current screen's cells only, row by row; the other screen is
    // compared by its text.
    std::vector<uint32_t> cellAttrs;
    bool onAlternate;
    uint32_t curX, curY, savedX, savedY, regionTop, regionBtm, modes, resize, move;
    uint16_t attr;
    uint8_t fg, bg, designated, font;
    bool insert, wrap;
    std::u16string title;
    // The bytes queued as replies, so that a report sent too early, twice or not at all makes two
    // snapshots differ.
    std::string written;

    // Each member has to be listed here by hand: one that is added to the struct but not to this
    // chain is recorded and never compared.
    bool operator==(const Snapshot& o) const
    {
        return primary == o.primary && alternate == o.alternate && cellAttrs == o.cellAttrs
               && onAlternate == o.onAlternate && curX == o.curX && curY == o.curY && savedX == o.savedX
               && savedY == o.savedY && regionTop == o.regionTop && regionBtm == o.regionBtm && modes == o.modes
               && resize == o.resize && move == o.move && attr == o.attr && fg == o.fg && bg == o.bg
               && designated == o.designated && font == o.font && insert == o.insert && wrap == o.wrap
               && title == o.title && written == o.written;
    }
};

// Copies the state out, so the result stays valid while the terminal is fed further. The cursor,
// margins, pen and cell attributes come from the current screen, and onAlternate tells which one
// that was.
Snapshot snapshot(const Terminal& t)
{
    const Screen& s = *t.currentScreen;
    Snapshot n;
    n.primary = pageText(t.primaryScreen);
    n.alternate = pageText(t.alternateScreen);
    for (uint32_t y = 0; y < s.pageH; ++y)
        for (uint32_t x = 0; x < s.pageW; ++x) {
            Cell c = cellAt(s, x, y);
            // Packs a cell's look into one number, attr in the high half, then fg, then bg: attr
            // 1, fg 2 and bg 3 give 0x00010203. The character is left out because the page text
            // holds it.
            n.cellAttrs.push_back(uint32_t(c.attr) << 16 | uint32_t(c.fg) << 8 | c.bg);
        }
    n.onAlternate = t.currentScreen == &t.alternateScreen;
    n.curX = s.curX;
    n.curY = s.curY;
    n.savedX = s.savedX;
    n.savedY = s.savedY;
    n.regionTop = s.region_top;
    n.regionBtm = s.region_btm;
    n.modes = t.modes;
    n.resize = t.resizeRequest;
    n.move = t.moveRequest;
    n.attr = s.curAttr;
    n.fg = s.curFg;
    n.bg = s.curBg;
    n.designated = t.designatedSet;
    n.font = t.fontRequest;
    n.insert = s.insertMode;
    n.wrap = s.wrapPending;
    n.title = t.title;
    // Takes the queue by pointer and length, so a zero byte in a reply would not end the copy.
    n.written.assign(reinterpret_cast<const char*>(t.writeQueue.data()), t.writeQueue.size());
    return n;
}

// Items of every family, each longer than one code unit.
const std::u16string kItems[] = {
    u"\033[12;34H",
    u"\033[1;4;38;5;196;48;5;21m",
    u"\033[?1049h",
    u"\033[?1;1000;25l",
    u"\033[3;10r",
    u"\033[6n",
    u"\033[>0c",
    u"\033[8;30;100t",
    u"\033[>4;2m",
    u"\033[2 q",
    u"\033]2;a title\033\\",
    u"\033]0;other\a",
    u"\033]50;#vorn3\x9c",
    u"\033P1;2|17/ab\033\\",
    u"\033$B",
    u"\033(I",
    u"\033$(D",
    u"\033#8",
    u"\0337",
    u"\033c",
};

class IncompleteItem : public ::testing::TestWithParam<std::u16string> {};

// Feeds each item cut at every inner point. After the first part the terminal must look untouched,
// and after the second it must equal one that got the item whole.
TEST_P(IncompleteItem, ChangesNothingUntilComplete)
{
    const std::u16string& item = GetParam();
    ParserTest whole(40, 12);
    // Puts text on the page and moves the cursor off the origin, so that an item which clears,
    // homes or saves the cursor has something to change.
    whole.feed(u"ab\033[5;7H");
    whole.feed(item);
    Snapshot expected = snapshot(whole.t);
    // Starts at 1 and stops before the full length, so both parts hold at least one code unit.
    for (size_t cut = 1; cut < item.size(); ++cut) {
        ParserTest p(40, 12);
        p.feed(u"ab\033[5;7H");
        Snapshot before = snapshot(p.t);
        p.feed(item.substr(0, cut));
        EXPECT_TRUE(snapshot(p.t) == before) << "cut " << cut;
        // Checked apart because the snapshot does not hold notifyBits.
        EXPECT_EQ(p.t.notifyBits, 0) << "cut " << cut;
        // The unfinished part waits in the queue in full, since the parser needs it again when the
        // rest arrives.
        EXPECT_EQ(p.t.decodedQueue.size(), cut);
        p.feed(item.substr(cut));
        EXPECT_TRUE(snapshot(p.t) == expected) << "cut " << cut;
        EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IncompleteItem, ::testing::ValuesIn(kItems));

// ESC Y takes two more code units, row and then column, each sent as its value plus 0x20. The row
// alone must not move the cursor: % is 0x25, row 5, and ( is 0x28, column 8, both counted from 0.
TEST(IncompleteItem, Vt52AddressWaits)
{
    ParserTest p(40, 12);
    p.feed(u"\033[?2h\033Y");
    Snapshot before = snapshot(p.t);
    p.feed(u"%");
    EXPECT_TRUE(snapshot(p.t) == before);
    p.feed(u"(");
    EXPECT_EQ(p.screen().curY, 5u);
    EXPECT_EQ(p.screen().curX, 8u);
}

// A whole session's worth of output, cut at every point into two batches and into batches of
// every size from 1 to 17, gives what it gives in one batch.
TEST(Batches, AnySplitGivesTheSameResult)
{
    std::u16string stream = u"prompt$ \033]2;vorn: ~\a\033[?1049h\033[1;24r\033[H\033[2J";
    for (const std::u16string& item : kItems)
        if (item != u"\033c")
            stream += item + u"x\u3042\r\n";
    // Adds states that last beyond their own sequence: a two-byte character set, where a cut can
    // fall inside one character, then VT52 addressing, insert mode and the return to the primary
    // screen. It ends with requests that queue replies.
    stream += u"\033$B\x30\x21\x24\x22\033(B\033(I12\033(B\033[?2h\033Y%(\033A\033<\033[4hins\033[4l"
              u"\033[?1049l\033[0m$ \x05\033[18t";

    ParserTest whole(40, 12);
    whole.feed(stream);
    Snapshot expected = snapshot(whole.t);
    // The stream has to end on a complete item; with a rest still pending, the expected snapshot
    // would lack that item's effect.
    ASSERT_EQ(whole.t.decodedQueue.size(), 0u);

    // Both ends are included, so an empty batch before or after the whole stream is covered too.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        ParserTest p(40, 12);
        p.feed(stream.substr(0, cut));
        p.feed(stream.substr(cut));
        // Stops at the first cut that differs, as the same fault would otherwise be reported for a
        // long row of cuts.
        ASSERT_TRUE(snapshot(p.t) == expected) << "cut " << cut;
    }
    for (size_t size = 1; size <= 17; ++size) {
        ParserTest p(40, 12);
        for (size_t at = 0; at < stream.size(); at += size)
            p.feed(stream.substr(at, size));
        // substr shortens the last batch when the size does not divide the stream's length.
        ASSERT_TRUE(snapshot(p.t) == expected) << "batches of " << size;
        EXPECT_SOUND(p.t.primaryScreen);
        EXPECT_SOUND(p.t.alternateScreen);
    }
}

// The pending item's limit: an unfinished sequence is dropped once it holds more than
// kMaxPendingItem code units; the rest of it is skipped as it arrives.
struct LongCase {
    const char* name;
    std::u16string head; // the start of the sequence
    char16_t filler;     // repeated well past the limit
    std::u16string end;  // what finishes the sequence
};

// Prints only the name; the stream itself runs to thousands of code units.
std::ostream& operator<<(std::ostream& os, const LongCase& c) { return os << c.name; }

class OverlongItem : public ::testing::TestWithParam<LongCase> {};

// Each overlong sequence is fed in batches of several sizes, so the limit is passed at different
// places within a batch. None of it may act or be shown, and the text after it must appear at
// once.
TEST_P(OverlongItem, IsDroppedAndWhatFollowsIsShownAtOnce)
{
    const LongCase& c = GetParam();
    for (size_t batch : {size_t(1), size_t(97), size_t(4096), size_t(4097)}) {
        ParserTest p(40, 5);
        std::u16string stream = c.head + std::u16string(3 * kMaxPendingItem, c.filler) + c.end;
        for (size_t at = 0; at < stream.size(); at += batch) {
            p.feed(stream.substr(at, batch));
            // Checked after each batch and not just at the end, because the limit is on what is
            // held while the sequence is still arriving.
            ASSERT_LE(p.t.decodedQueue.size(), kMaxPendingItem) << "batch " << batch;
        }
        p.feed(u"ok");
        // The row holds exactly this text, so neither the filler nor the sequence's end was
        // printed.
        EXPECT_EQ(p.row(0), u"ok") << "batch " << batch;
        EXPECT_EQ(p.t.decodedQueue.size(), 0u);
        // The title, pen, modes and replies show that the end of a dropped sequence does not make
        // it act after all.
        EXPECT_TRUE(p.t.title == u"vorn") << "batch " << batch;
        EXPECT_EQ(p.screen().curAttr, 0) << "batch " << batch;
        EXPECT_EQ(p.t.modes, 0x4400u) << "batch " << batch;
        EXPECT_EQ(p.replies(), "") << "batch " << batch;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OverlongItem,
                         ::testing::Values(LongCase{"title", u"\033]2;", u't', u"\a"},
                                           LongCase{"titleEscBackslash", u"\033]0;", u'x', u"\033\\"},
                                           LongCase{"titleEscEscBackslash", u"\033]0;", u'x', u"\033\033\\"},
                                           LongCase{"titleEndedByControl", u"\033]2;", u'x', u"\r"},
                                           LongCase{"commandNumber", u"\033]", u'2', u";title\a"},
                                           LongCase{"deviceControl", u"\033P", u'q', u"\x9c"},
                                           LongCase{"parameters", u"\033[", u';', u"1m"},
                                           LongCase{"digits", u"\033[?", u'9', u"h"},
                                           LongCase{"intermediates", u"\033[1", u' ', u"q"},
                                           LongCase{"escIntermediates", u"\033#", u' ', u"8"},
                                           LongCase{"designationIntermediates", u"\033(", u'!', u"B"}));

// The limit is passed while the command number is still being read. Further digits are skipped as
// part of it, but the x cannot belong to a number, so it ends the skip and is printed.
TEST(OverlongItem, DigitsThenAnotherCodeUnitShowIt)
{
    ParserTest p(40, 5);
    p.feed(u"\033]" + std::u16string(kMaxPendingItem + 10, u'1'));
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    p.feed(u"11x");
    EXPECT_EQ(p.row(0), u"x");
}

// The skip ends at the BEL in the middle of a batch. The rest of that batch is read normally: its
// text is shown and the next title, a short one, takes effect.
TEST(OverlongItem, TerminatorInTheSameBatchEndsIt)
{
    ParserTest p(40, 5);
    p.feed(u"\033]2;" + std::u16string(kMaxPendingItem + 10, u'a'));
    p.feed(u"a\aok\033]2;short\a");
    EXPECT_EQ(p.row(0), u"ok");
    EXPECT_EQ(p.t.title, u"short");
}

// An item of exactly the limit is kept, so the terminator in the next batch still completes it and
// the title is set in full.
TEST(OverlongItem, AtTheLimitItIsStillKept)
{
    ParserTest p(40, 5);
    std::u16string title(kMaxPendingItem - 4, u'k'); // with "ESC ] 2 ;": exactly the limit
    p.feed(u"\033]2;" + title);
    EXPECT_EQ(p.t.decodedQueue.size(), kMaxPendingItem);
    p.feed(u"\a");
    EXPECT_TRUE(p.t.title == title);
}

// The limit concerns only what is left pending when a batch ends. An item that arrives complete in
// one batch acts whatever its length.
TEST(OverlongItem, CompleteLongItemsStillAct)
{
    ParserTest p(40, 5);
    std::u16string title(3 * kMaxPendingItem, u'z');
    p.feed(u"\033]2;" + title + u"\a");
    EXPECT_TRUE(p.t.title == title);
    std::u16string params;
    // Twice the limit in code units, all resets; the bold at the very end shows that the last
    // parameter is still read.
    for (size_t i = 0; i < kMaxPendingItem; ++i)
        params += u"0;";
    p.feed(u"\033[" + params + u"1m");
    EXPECT_EQ(p.screen().curAttr, ATTR_BOLD);
}

// After the overlong title the parser is skipping, and without the reset it would take the next
// text as more of that title. Being shown proves that the skip was dropped along with the queues.
TEST(OverlongItem, ResetWithClearedQueuesForgetsTheSkip)
{
    ParserTest p(40, 5);
    p.feed(u"\033]2;" + std::u16string(kMaxPendingItem + 10, u'a'));
    p.t.resetTty(true, true);
    p.feed(u"ok");
    EXPECT_EQ(p.row(0), u"ok");
}

} // namespace
} // namespace vorn::test
