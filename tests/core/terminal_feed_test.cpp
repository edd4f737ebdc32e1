// Terminal::feedBytes: one batch of shell output through the decoder and the parser.

#include <gtest/gtest.h>

#include <string>

#include "core/decoding.h"
#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

void add(ByteQueue& bytes, const std::string& text)
{
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

TEST(FeedBytes, ACharacterCutBetweenBatchesWaitsForItsRest)
{
    ParserTest p;
    p.t.inputEncodings = ENC_UTF8;
    ByteQueue bytes;
    // E3 81 are the first two of the three bytes of U+3042; the 82 that opens the next batch
    // completes it.
    add(bytes, "a\xE3\x81");
    p.t.feedBytes(bytes);
    EXPECT_EQ(p.row(0), u"a");
    EXPECT_EQ(bytes.size(), 2u); // the unfinished character stays with the bytes
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_REDRAW);

    add(bytes, "\x82z");
    p.t.feedBytes(bytes);
    EXPECT_EQ(p.row(0), u"a\u3042\u3042z"); // a wide character fills two cells
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(p.t.decodedQueue.empty());
}

TEST(FeedBytes, DecodesWithTheSessionsInputEncodings)
{
    // Both encodings accept the bytes A4 A2, but read them differently. EUC-JP takes them as one
    // two-byte character, while Shift_JIS takes each byte from A1 to DF as a half-width katakana
    // of its own, so A4 gives U+FF64 and A2 gives U+FF62.
    struct Case {
        uint8_t encodings;
        std::u16string row;
    } cases[] = {
        {ENC_EUCJP, u"\u3042\u3042"}, // one wide character
        {ENC_SJIS, u"\uFF64\uFF62"},  // two half-width katakana
    };
    for (const Case& c : cases) {
        ParserTest p;
        p.t.inputEncodings = c.encodings;
        ByteQueue bytes;
        add(bytes, "\xA4\xA2");
        p.t.feedBytes(bytes);
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(p.row(0), c.row) << "encodings " << unsigned(c.encodings);
    }
}

TEST(FeedBytes, AnUnfinishedSequenceWaitsDecodedAndAnEmptyBatchChangesNothing)
{
    ParserTest p;
    p.t.inputEncodings = ENC_UTF8;
    ByteQueue bytes;
    add(bytes, "x\x1b[3");
    p.t.feedBytes(bytes);
    EXPECT_TRUE(bytes.empty());
    // The three units are ESC, [ and 3; x has already been printed.
    EXPECT_EQ(p.t.decodedQueue.size(), 3u);

    p.t.feedBytes(bytes);
    EXPECT_EQ(p.t.decodedQueue.size(), 3u);
    // The earlier batch printed x, yet nothing is left in the bits: they tell of the latest batch
    // only.
    EXPECT_EQ(p.t.notifyBits, 0);

    // C completes "cursor forward 3": from column 1 the cursor goes to column 4, where y lands.
    add(bytes, "Cy");
    p.t.feedBytes(bytes);
    EXPECT_EQ(p.row(0), u"x   y");
    EXPECT_TRUE(p.t.decodedQueue.empty());
}

} // namespace
} // namespace vorn::test
