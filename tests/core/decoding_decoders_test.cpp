// The three decoders on the byte queue: what they append, what they leave for the next batch,
// and that no byte is ever lost whatever the batch boundaries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decoding.h"

namespace vorn {
namespace {

struct Case {
    const char* name;
    Decoder decoder;
    std::vector<std::string> batches; // each one appended and decoded in turn
    std::u16string expected;          // everything appended, over all batches
    std::string left;                 // bytes still queued after the last batch
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

std::u16string decodeBatches(Decoder decoder, const std::vector<std::string>& batches, ByteQueue& bytes)
{
    CodeQueue out;
    for (const std::string& batch : batches) {
        bytes.append(reinterpret_cast<const unsigned char*>(batch.data()), batch.size());
        decoder(bytes, out);
    }
    return std::u16string(out.data(), out.size());
}

class Decoding : public ::testing::TestWithParam<Case> {};

TEST_P(Decoding, AppendsAndKeeps)
{
    const Case& c = GetParam();
    ByteQueue bytes;
    EXPECT_EQ(decodeBatches(c.decoder, c.batches, bytes), c.expected);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), c.left);
}

const Case kCases[] = {
    {"SjisHiragana", decodeSjis, {"\x82\xA0"}, u"\u3042", ""},
    {"SjisLeadKeptForNextBatch", decodeSjis, {"a\x82"}, u"a", "\x82"},
    {"SjisLeadCompletedByNextBatch", decodeSjis, {"a\x82", "\xA0z"}, u"a\u3042z", ""},
    {"SjisUnmappedPairSplits", decodeSjis, {"\x81\x20"}, u"\u0081 ", ""},
    {"SjisUnmappedPairFreesLead", decodeSjis, {"\x85\x82\xA0"}, u"\u0085\u3042", ""},
    {"SjisTrailOutOfRange", decodeSjis, {"\x81\xFD"}, u"\u0081\u00FD", ""},
    {"SjisHalfWidthKana", decodeSjis, {"\xB1\xDF"}, u"\uFF71\uFF9F", ""},
    {"SjisStrayBytes",
     decodeSjis,
     {std::string("\x80\xA0\xFD\xFF\x00", 5)},
     std::u16string(u"\u0080\u00A0\u00FD\u00FF\0", 5),
     ""},
    {"SjisBackslashAndTilde", decodeSjis, {"\\~"}, u"\\~", ""},
    {"SjisNecAndIbm", decodeSjis, {"\x87\x40\xED\x40\xFA\x40"}, u"\u2460\u7E8A\u2170", ""},
    {"SjisUserDefined", decodeSjis, {"\xF0\x40\xF9\xFC"}, u"\uE000\uE757", ""},

    {"EucHiragana", decodeEucJp, {"\xA4\xA2"}, u"\u3042", ""},
    {"EucHalfWidthKana", decodeEucJp, {"\x8E\xB1"}, u"\uFF71", ""},
    // 0xAF is itself a lead byte, so at the end of a batch it waits for the next one.
    {"EucJisX0212BytesStandAlone", decodeEucJp, {"\x8F\xA2\xAF"}, u"\u008F\u00A2", "\xAF"},
    {"EucJisX0212ThenNewline", decodeEucJp, {"\x8F\xA2\xAF", "\n"}, u"\u008F\u00A2\u00AF\n", ""},
    {"EucLeadKept", decodeEucJp, {"x\xA4"}, u"x", "\xA4"},
    {"EucSingleShiftKept", decodeEucJp, {"\x8E"}, u"", "\x8E"},
    {"EucLeadCompleted", decodeEucJp, {"\xA4", "\xA2"}, u"\u3042", ""},
    {"EucBadSecondByte", decodeEucJp, {"\xA4\x41"}, u"\u00A4A", ""},
    {"EucHighBytesOutsideLeads", decodeEucJp, {"\xF5\xFE\xFF"}, u"\u00F5\u00FE\u00FF", ""},
    {"EucRow13AndLastRow", decodeEucJp, {"\xAD\xA1\xF4\xA6"}, u"\u2460\u7199", ""},
    {"EucNotSign", decodeEucJp, {"\xA2\xCC"}, u"\u00AC", ""},

    {"Utf8ThreeBytes", decodeUtf8, {"\xE3\x81\x82"}, u"\u3042", ""},
    {"Utf8TwoBytes", decodeUtf8, {"\xC2\xB1"}, u"\u00B1", ""},
    {"Utf8KanaComposes", decodeUtf8, {"\xE3\x81\x8B\xE3\x82\x99"}, u"\u304C", ""},
    {"Utf8SemiVoicedComposes", decodeUtf8, {"\xE3\x83\x8F\xE3\x82\x9A"}, u"\u30D1", ""},
    {"Utf8IrregularComposition", decodeUtf8, {"\xE3\x81\x86\xE3\x82\x99\xE3\x83\xAF\xE3\x82\x99"}, u"\u3094\u30F7", ""},
    {"Utf8MarkAloneStays", decodeUtf8, {"\xE3\x82\x99"}, u"\u3099", ""},
    {"Utf8MarkAfterNonKana", decodeUtf8, {"\xE3\x81\x82\xE3\x82\x99"}, u"\u3042\u3099", ""},
    {"Utf8SemiVoicedOnlyForHa", decodeUtf8, {"\xE3\x81\x8B\xE3\x82\x9A"}, u"\u304B\u309A", ""},
    {"Utf8CompositionOnlyOnce", decodeUtf8, {"\xE3\x81\x8B\xE3\x82\x99\xE3\x82\x99"}, u"\u304C\u3099", ""},
    {"Utf8AsciiBreaksComposition",
     decodeUtf8,
     {"\xE3\x81\x8B"
      "a\xE3\x82\x99"},
     u"\u304Ba\u3099",
     ""},
    {"Utf8TwoByteBreaksComposition", decodeUtf8, {"\xE3\x81\x8B\xC2\xB1\xE3\x82\x99"}, u"\u304B\u00B1\u3099", ""},
    {"Utf8CompositionNotAcrossBatches", decodeUtf8, {"\xE3\x81\x8B", "\xE3\x82\x99"}, u"\u304B\u3099", ""},
    {"Utf8ByteOrderMarkDropped", decodeUtf8, {"\xEF\xBB\xBFok"}, u"ok", ""},
    {"Utf8ReversedMarkDropped", decodeUtf8, {"\xEF\xBF\xBE"}, u"", ""},
    {"Utf8MarkKeepsComposition", decodeUtf8, {"\xE3\x81\x8B\xEF\xBB\xBF\xE3\x82\x99"}, u"\u304C", ""},
    // Four-byte characters arrive as their surrogate pair.
    {"Utf8FourBytes", decodeUtf8, {"\xF0\x9F\x98\x80"}, u"\U0001F600", ""},
    {"Utf8FourBytesFirstAndLast", decodeUtf8, {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"}, u"\U00010000\U0010FFFF", ""},
    {"Utf8ExtensionB", decodeUtf8, {"\xF0\xA0\xAE\xB7\xE9\x87\x8E"}, u"\U00020BB7\u91CE", ""},
    {"Utf8FourBytesSplitFourWays", decodeUtf8, {"\xF0", "\x9F", "\x98", "\x80"}, u"\U0001F600", ""},
    {"Utf8FourByteLeadKept", decodeUtf8, {"a\xF0\x9F\x98"}, u"a", "\xF0\x9F\x98"},
    {"Utf8FourBytesBrokenAtThird",
     decodeUtf8,
     {"\xF0\x9F"
      "a"},
     u"\u00F0\u009Fa",
     ""},
    {"Utf8FourBytesBrokenAtFourth",
     decodeUtf8,
     {"\xF0\x9F\x98"
      "a"},
     u"\u00F0\u009F\u0098a",
     ""},
    // Beyond U+10FFFF, overlong, and leads that start no character: each byte stands for itself.
    {"Utf8BeyondUnicode", decodeUtf8, {"\xF4\x90\x80\x80"}, u"\u00F4\u0090\u0080\u0080", ""},
    {"Utf8FourByteOverlong", decodeUtf8, {"\xF0\x8F\xBF\xBF"}, u"\u00F0\u008F\u00BF\u00BF", ""},
    {"Utf8LeadsF5ToFF", decodeUtf8, {"\xF5\x80\xF8\xFF"}, u"\u00F5\u0080\u00F8\u00FF", ""},
    {"Utf8BeyondUnicodeNotHeld", decodeUtf8, {"\xF4\x90"}, u"\u00F4\u0090", ""},
    // Encoded surrogates are no characters: a pair of them must not forge one.
    {"Utf8EncodedSurrogatePair", decodeUtf8, {"\xED\xA0\xBD\xED\xB8\x80"}, u"\u00ED\u00A0\u00BD\u00ED\u00B8\u0080", ""},
    {"Utf8EncodedSurrogateNotHeld", decodeUtf8, {"\xED\xA0"}, u"\u00ED\u00A0", ""},
    {"Utf8LastBeforeSurrogates", decodeUtf8, {"\xED\x9F\xBF"}, u"\uD7FF", ""},
    {"Utf8StrayContinuation", decodeUtf8, {"\x80\xBF"}, u"\u0080\u00BF", ""},
    {"Utf8BrokenThreeByte",
     decodeUtf8,
     {"\xE3\x81"
      "a"},
     u"\u00E3\u0081a",
     ""},
    {"Utf8BrokenTwoByte",
     decodeUtf8,
     {"\xC3"
      "a"},
     u"\u00C3a",
     ""},
    {"Utf8LeadKept", decodeUtf8, {"a\xE3"}, u"a", "\xE3"},
    {"Utf8LeadAndContinuationKept", decodeUtf8, {"a\xE3\x81"}, u"a", "\xE3\x81"},
    {"Utf8LeadThenNonContinuationNotHeld",
     decodeUtf8,
     {"\xE3"
      "a"},
     u"\u00E3a",
     ""},
    {"Utf8TwoByteLeadKept", decodeUtf8, {"\xC3"}, u"", "\xC3"},
    {"Utf8SplitThreeWays", decodeUtf8, {"\xE3", "\x81", "\x82"}, u"\u3042", ""},
    {"Utf8NoOverlongCheck", decodeUtf8, {"\xC0\x80\xE0\x80\x80"}, std::u16string{0, 0}, ""},
};

INSTANTIATE_TEST_SUITE_P(All, Decoding, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Cutting a stream at every possible point must give the same characters as decoding it whole
// (the one exception, composition across a cut, is left out of the stream), and every byte
// must come out as a character or still be queued.
TEST(Decoding, EveryCutGivesTheSameText)
{
    struct Stream {
        Decoder decoder;
        std::string bytes;
    } streams[] = {
        {decodeSjis, "ls \x82\xA0\x81\x20\xB1\x87\x40\xF0\x40\x80\xFF\x82"},
        {decodeEucJp, "ls \xA4\xA2\x8E\xB1\x8F\xA2\xAF\xA4\x41\xAD\xA1\xF5\xA4"},
        {decodeUtf8, "ls \xE3\x81\x82\xC2\xB1\xEF\xBB\xBF\xF0\x9F\x98\x80\xE3\x81"
                     "a\xC3"
                     "b\xE3"},
    };
    for (const Stream& s : streams) {
        ByteQueue whole;
        std::u16string expected = decodeBatches(s.decoder, {s.bytes}, whole);
        for (size_t cut = 0; cut <= s.bytes.size(); ++cut) {
            ByteQueue bytes;
            std::u16string got = decodeBatches(s.decoder, {s.bytes.substr(0, cut), s.bytes.substr(cut)}, bytes);
            EXPECT_EQ(got, expected) << "cut at " << cut << " of " << s.bytes.size();
            EXPECT_EQ(bytes.size(), whole.size()) << "cut at " << cut;
        }
    }
}

// A character beyond ASCII at every place in a long line of ASCII: the ASCII around it, read
// many bytes at a time, comes out whole and in order on both sides of it.
TEST(Decoding, OneCharacterAtEveryPlaceInLongAscii)
{
    struct Character {
        Decoder decoder;
        std::string bytes;
        char16_t unit;
    } characters[] = {
        {decodeSjis, "\x82\xA0", u'\u3042'}, {decodeEucJp, "\xA4\xA2", u'\u3042'}, {decodeUtf8, "\xC3\xA9", u'\u00E9'}};
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&()*+,-./:;<=>";
    for (const Character& c : characters) {
        for (size_t at = 0; at <= ascii.size(); ++at) {
            ByteQueue bytes;
            const std::u16string got =
                decodeBatches(c.decoder, {ascii.substr(0, at) + c.bytes + ascii.substr(at)}, bytes);
            std::u16string expected(ascii.begin(), ascii.end());
            expected.insert(expected.begin() + std::ptrdiff_t(at), c.unit);
            EXPECT_EQ(got, expected) << "at " << at;
            EXPECT_TRUE(bytes.empty());
        }
    }
}

// A four-byte character cut at any of its bytes between two reads waits for the rest, whatever set
// of encodings the session allows: once UTF-8 text has been seen, the choice stays UTF-8 (with
// UTF-8 allowed) and the characters come out whole. Shift_JIS alone or EUC-JP alone decodes the
// bytes as its own, and the cut changes nothing there either.
TEST(Decoding, FourByteCharactersCutAtEveryByteInEverySet)
{
    const std::string lead = "\xE6\x97\xA5\xE6\x9C\xAC ";                          // 日本, always in the first read
    const std::string rest = "\xF0\x9F\x98\x80\xF0\x9F\x8E\x89\xF0\xA0\xAE\xB7ok"; // 😀🎉𠮷ok
    const std::u16string text = u"\u65E5\u672C \U0001F600\U0001F389\U00020BB7ok";
    for (uint8_t set = 1; set <= (ENC_SJIS | ENC_EUCJP | ENC_UTF8); ++set) {
        ByteQueue wholeBytes;
        CodeQueue wholeOut;
        wholeBytes.append(reinterpret_cast<const unsigned char*>((lead + rest).data()), lead.size() + rest.size());
        decodeBatch(set, wholeBytes, wholeOut);
        const std::u16string whole(wholeOut.data(), wholeOut.size());
        if (set & ENC_UTF8) {
            EXPECT_EQ(whole, text) << "set " << int(set);
        } else if (set == (ENC_SJIS | ENC_EUCJP)) {
            continue; // each read chosen by its own bytes
        }
        for (size_t cut = 0; cut <= rest.size(); ++cut) {
            ByteQueue bytes;
            CodeQueue out;
            const std::string first = lead + rest.substr(0, cut), second = rest.substr(cut);
            bytes.append(reinterpret_cast<const unsigned char*>(first.data()), first.size());
            decodeBatch(set, bytes, out);
            bytes.append(reinterpret_cast<const unsigned char*>(second.data()), second.size());
            decodeBatch(set, bytes, out);
            EXPECT_EQ(std::u16string(out.data(), out.size()), whole) << "set " << int(set) << ", cut at " << cut;
            EXPECT_TRUE(bytes.empty()) << "set " << int(set) << ", cut at " << cut;
        }
    }
}

std::string utf8(char16_t u)
{
    ByteQueue bytes;
    encodeChar(u, ENC_UTF8, bytes);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Every kana followed by each combining mark: exactly the 48 voiced and 10 semi-voiced pairs
// compose, each into one code unit; everything else comes out as the two code units it was.
TEST(Decoding, KanaCompositionPairs)
{
    unsigned voiced = 0, semiVoiced = 0;
    for (char16_t base = 0x3040; base <= 0x30FF; ++base) {
        for (char16_t mark : {char16_t(0x3099), char16_t(0x309A)}) {
            ByteQueue bytes;
            std::u16string got = decodeBatches(decodeUtf8, {utf8(base) + utf8(mark)}, bytes);
            if (got.size() == 1) {
                (mark == 0x3099 ? voiced : semiVoiced) += 1;
                // Apart from the few irregular ones, the composed form follows its base.
                static const std::u16string irregular = u"\u3046\u30A6\u30EF\u30F0\u30F1\u30F2";
                if (irregular.find(base) == std::u16string::npos) {
                    EXPECT_EQ(got[0], char16_t(base + (mark == 0x3099 ? 1 : 2))) << std::hex << unsigned(base);
                }
            } else {
                EXPECT_EQ(got, (std::u16string{base, mark})) << std::hex << unsigned(base);
            }
        }
    }
    EXPECT_EQ(voiced, 48u);
    EXPECT_EQ(semiVoiced, 10u);
}

// The decoded queue may already hold code units the parser has not taken; decoding appends
// after them and consumes only what it decoded.
TEST(Decoding, AppendsBehindPendingCodeUnits)
{
    CodeQueue out;
    out.append(u"\x1B[", 2);
    ByteQueue bytes;
    const unsigned char input[] = {'3', '1', 'm', 0xE3, 0x81, 0x82, 0xE3};
    bytes.append(input, sizeof input);
    decodeUtf8(bytes, out);
    EXPECT_EQ(std::u16string(out.data(), out.size()), u"\x1B[31m\u3042");
    ASSERT_EQ(bytes.size(), 1u);
    EXPECT_EQ(bytes[0], 0xE3);
}

TEST(Decoding, EmptyQueueAppendsNothing)
{
    for (Decoder decoder : {decodeSjis, decodeEucJp, decodeUtf8}) {
        ByteQueue bytes;
        CodeQueue out;
        decoder(bytes, out);
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
} // namespace vorn
