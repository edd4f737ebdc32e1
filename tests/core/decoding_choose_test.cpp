// Which decoder a batch gets when several input encodings are allowed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decoding.h"

namespace vorn {
namespace {

struct Case {
    const char* name;
    uint8_t encodings;
    std::string bytes;
    Decoder expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class ChooseDecoder : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseDecoder, Picks)
{
    const Case& c = GetParam();
    ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    Decoder chosen = chooseDecoder(c.encodings, bytes);
    EXPECT_TRUE(chosen == c.expected);
    EXPECT_EQ(bytes.size(), c.bytes.size()) << "choosing must not consume";
}

const uint8_t kAll = ENC_SJIS | ENC_EUCJP | ENC_UTF8;
const std::string kUtf8Hiragana = "\xE3\x81\x82\xE3\x81\x84"; // あい
const std::string kSjisHiragana = "\x82\xA0\x82\xA2";         // あい
const std::string kEucHiragana = "\xA4\xA2\xA4\xA4";          // あい

const Case kCases[] = {
    // A single allowed encoding is used whatever the bytes.
    {"OnlySjis", ENC_SJIS, kUtf8Hiragana, decodeSjis},
    {"OnlyEucJp", ENC_EUCJP, kSjisHiragana, decodeEucJp},
    {"OnlyUtf8", ENC_UTF8, kEucHiragana, decodeUtf8},
    // Pure ASCII has score 0 and no EUC-JP error.
    {"AsciiSjisUtf8", ENC_SJIS | ENC_UTF8, "hello world\r\n", decodeEucJp},
    {"AsciiAll", kAll, "hello", decodeEucJp},
    {"EmptyAll", kAll, "", decodeEucJp},
    {"Utf8Wins", kAll, kUtf8Hiragana, decodeUtf8},
    {"Utf8TwoByteWins", kAll, "\xC2\xB1", decodeUtf8},
    {"Utf8NotAllowed", ENC_SJIS | ENC_EUCJP, kUtf8Hiragana, decodeSjis},
    {"SjisByEucError", ENC_SJIS | ENC_EUCJP, "\x82\xA0", decodeSjis},
    {"SjisTextAll", kAll, kSjisHiragana, decodeSjis},
    {"EucTextAll", kAll, kEucHiragana, decodeEucJp},
    {"EucTextSjisUtf8", ENC_SJIS | ENC_UTF8, kEucHiragana, decodeEucJp},
    // No EUC-JP error but EUC-JP not allowed: EUC-JP all the same.
    {"EucFallbackWithoutEucJp", ENC_UTF8 | ENC_SJIS, "\xB1\xB2", decodeEucJp},
    {"EmptySetFallsBack", 0, "\x82\xA0", decodeEucJp},
    {"HalfWidthKanaEuc", kAll, "\x8E\xB1\x8E\xB2", decodeEucJp},
    {"BadSingleShiftIsSjis", kAll, "\x8E\x41", decodeSjis},
    // Trailing incomplete sequences end the scans without counting.
    {"EucLeadAtEnd", ENC_SJIS | ENC_EUCJP, "ab\xA4", decodeEucJp},
    {"Utf8LeadAtEndNotEvidence", ENC_EUCJP | ENC_UTF8, "ab\xE3\x81", decodeEucJp},
    {"Utf8OneGoodOneTruncated", ENC_SJIS | ENC_UTF8, kUtf8Hiragana.substr(0, 4), decodeUtf8},
    // The UTF-8 scan gives up at -5: later good sequences no longer count.
    {"Utf8ScanStopsAtMinusFive", ENC_EUCJP | ENC_UTF8,
     "\x80\x80\x80\x80\x80" + kUtf8Hiragana + kUtf8Hiragana + kUtf8Hiragana, decodeEucJp},
    {"Utf8ScanGoesOnAtMinusFour", ENC_EUCJP | ENC_UTF8,
     "\x80\x80\x80\x80" + kUtf8Hiragana + kUtf8Hiragana + kUtf8Hiragana, decodeUtf8},
    // A three-byte lead followed by a non-continuation skips two bytes, so the C2 after it
    // starts no sequence: -1, -1, +1.
    {"Utf8BrokenLeadSkipsTwo", ENC_EUCJP | ENC_UTF8, "\xE3\xC2\xB1\xC2\xB1", decodeEucJp},
    // A well-formed four-byte character counts as UTF-8, as a short line with one emoji is.
    {"Utf8FourBytesWin", kAll, "build ok \xF0\x9F\x8E\x89", decodeUtf8},
    {"Utf8ExtensionBWins", kAll, "\xF0\xA0\xAE\xB7", decodeUtf8},
    {"Utf8FourBytesCutNotEvidence", ENC_EUCJP | ENC_UTF8, "ok \xF0\x9F\x8E", decodeEucJp},
    {"Utf8BeyondUnicodeCountsAgainst", ENC_EUCJP | ENC_UTF8, "\xF4\x90\x80\x80\xC2\xB1", decodeEucJp},
    // Encoded surrogates are no UTF-8, even as a pair.
    {"Utf8EncodedSurrogatesCountAgainst", ENC_SJIS | ENC_UTF8, "\xED\xA0\xBD\xED\xB8\x80", decodeSjis},
};

INSTANTIATE_TEST_SUITE_P(All, ChooseDecoder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// decodeBatch is choice and decoding in one: a mixed session decodes each batch by its own kind.
TEST(DecodeBatch, EachBatchByItsOwnEncoding)
{
    ByteQueue bytes;
    CodeQueue out;
    for (const std::string& batch : {kUtf8Hiragana, kSjisHiragana, kEucHiragana}) {
        bytes.append(reinterpret_cast<const unsigned char*>(batch.data()), batch.size());
        decodeBatch(kAll, bytes, out);
        EXPECT_TRUE(bytes.empty());
    }
    EXPECT_EQ(std::u16string(out.data(), out.size()), u"\u3042\u3044\u3042\u3044\u3042\u3044");
}

// decodeBatch reads the front of a batch before it has chosen; whatever the bytes, it must give
// exactly what the chosen decoder gives on the whole batch, and leave the same bytes behind.
TEST(DecodeBatch, SameAsChoosingThenDecoding)
{
    std::vector<std::string> batches = {
        "plain ASCII only",
        "ASCII then \xE3\x81\x82\xE3\x81\x84 then ASCII",
        "\xE3\x81\x8B\xE3\x82\x99 composes",               // か and the voiced mark
        "\xE3\x81\x8B\xEF\xBB\xBF\xE3\x82\x99 over a BOM", // the mark still composes
        "\xE3\x81\x8B\xC3\xA9\xE3\x82\x99",                // a two-byte character in between
        "\xE3\x81\x82\xE3\x81",                            // a character cut at the end
        "\xE3\x81\x82\xE3",
        "\xE3\x81\x82\xE3\x41",         // broken: the lead stands for itself
        "\xF0\x9F\x98\x80\xE3\x81\x82", // four bytes, then one three-byte character
        "\x82\xA0\x82\xA2 Shift_JIS",
        "\xA4\xA2\xA4\xA4 EUC-JP",
        "\xE4\x81\xE4\x81\x82\xA0",                 // Shift_JIS kanji leads that look like UTF-8
        "\xE3\x81\x82\x80\x80\x80\x80\x80\x80\x81", // a good start, then stray bytes
    };
    // And bytes with no plan, from a fixed generator.
    uint32_t state = 12345;
    for (int k = 0; k < 200; ++k) {
        std::string b;
        for (int j = 0; j < 1 + k % 40; ++j) {
            state = state * 1103515245u + 12345u;
            unsigned r = state >> 16;
            b.push_back(char(r % 3 == 0 ? 0x20 + r % 0x5F : r % 3 == 1 ? 0xE0 + r % 16 : 0x80 + r % 0x80));
        }
        batches.push_back(b);
    }
    for (uint8_t encodings = 1; encodings <= kAll; ++encodings) {
        for (const std::string& batch : batches) {
            ByteQueue viaBatch, viaChoice;
            viaBatch.append(reinterpret_cast<const unsigned char*>(batch.data()), batch.size());
            viaChoice.append(reinterpret_cast<const unsigned char*>(batch.data()), batch.size());
            CodeQueue outBatch, outChoice;
            decodeBatch(encodings, viaBatch, outBatch);
            chooseDecoder(encodings, viaChoice)(viaChoice, outChoice);
            EXPECT_EQ(std::u16string(outBatch.data(), outBatch.size()),
                      std::u16string(outChoice.data(), outChoice.size()))
                << "encodings " << int(encodings) << ", batch of " << batch.size() << " bytes";
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(viaBatch.data()), viaBatch.size()),
                      std::string(reinterpret_cast<const char*>(viaChoice.data()), viaChoice.size()));
        }
    }
}

} // namespace
} // namespace vorn
