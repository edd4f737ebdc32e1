// Decoder throughput in bytes per second, fed the way the reader thread feeds them: the stream
// arrives in pseudo-terminal sized batches, each decoded into a queue that the parser empties.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/decoding.h"

namespace {

using vorn::ByteQueue;
using vorn::CodeQueue;
using vorn::Decoder;

// The last batch of a stream may be shorter.
constexpr size_t kBatch = 4096;
constexpr size_t kStreamSize = 1 << 20;

// Everyday Japanese: kanji, hiragana, katakana, full-width punctuation, and in the mixed text
// the ASCII, escape sequences and line ends around it.
const char16_t kJapanese[] = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"
                             u"何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。"
                             u"コンピュータの端末エミュレータで日本語を表示する。";
const char16_t kMixed[] =
    u"\x1b[01;34mディレクトリ\x1b[0m  README.md  設定ファイル.txt  build/  テスト結果_2026.log\r\n"
    u"-rw-r--r-- 1 user users  4096 12月 22 11:30 日本語のファイル名.c\r\n";

// Encodes one UTF-16 unit at a time up to the terminating zero, so text must stay within the BMP:
// a surrogate pair would reach encodeChar as two separate halves.
std::string encode(const char16_t* text, uint8_t encoding)
{
    ByteQueue bytes;
    for (const char16_t* p = text; *p; ++p)
        vorn::encodeChar(*p, encoding, bytes);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Appends whole copies only, so the result never ends inside a character but may overshoot size by
// less than one unit. The 65-byte line in ascii() needs 16132 copies, giving 1048580 bytes, 4 more
// than kStreamSize. An empty unit would never end the loop.
std::string repeatTo(const std::string& unit, size_t size)
{
    std::string out;
    while (out.size() < size)
        out += unit;
    return out;
}

std::string ascii()
{
    return repeatTo("drwxr-xr-x  2 user users  4096 Dec 22 11:30 some-directory-name\r\n", kStreamSize);
}

// Each character of kJapanese takes two bytes in Shift_JIS and EUC-JP, so 4096-byte batches never
// split one. In UTF-8 each takes three, and 4096 is 3 * 1365 + 1, so the second batch starts
// inside a character.
std::string japanese(uint8_t encoding) { return repeatTo(encode(kJapanese, encoding), kStreamSize); }
std::string mixed(uint8_t encoding) { return repeatTo(encode(kMixed, encoding), kStreamSize); }

// Times decoder over the whole stream once per iteration. The stream is built by the caller before
// the timed loop, so encoding and repeating it cost nothing in the result.
void runDecoder(benchmark::State& state, Decoder decoder, const std::string& stream)
{
    const auto* data = reinterpret_cast<const unsigned char*>(stream.data());
    ByteQueue bytes;
    CodeQueue out;
    for (auto _ : state) {
        for (size_t at = 0; at < stream.size(); at += kBatch) {
            // For the 1048580 bytes of ascii() this gives 256 full batches and a last one of 4
            // bytes.
            size_t n = stream.size() - at < kBatch ? stream.size() - at : kBatch;
            bytes.append(data + at, n);
            // bytes is not cleared between batches, so input that the decoder leaves unread stays
            // ahead of the next batch.
            decoder(bytes, out);
            out.clear();
        }
        // Drops any unread tail of the stream, so that every pass starts from an empty queue and
        // does the same work.
        bytes.clear();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

// Times chooseDecoder alone: the stream is cut and copied into queues before the timed loop, and
// the queues are only read there, so every pass can use them again.
void runChoice(benchmark::State& state, uint8_t encodings, const std::string& stream)
{
    // Each batch as its own queue, so the scan sees exactly what one read brings.
    std::vector<ByteQueue> batches;
    for (size_t at = 0; at < stream.size(); at += kBatch) {
        batches.emplace_back();
        size_t n = stream.size() - at < kBatch ? stream.size() - at : kBatch;
        batches.back().append(reinterpret_cast<const unsigned char*>(stream.data()) + at, n);
    }
    for (auto _ : state)
        for (const ByteQueue& batch : batches)
            benchmark::DoNotOptimize(vorn::chooseDecoder(encodings, batch));
    // The rate counts the full length of the stream, whether or not the chooser looks at every
    // byte.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

// Allows all three encodings at once, so the mask alone does not settle which decoder fits.
const uint8_t kAll = vorn::ENC_SJIS | vorn::ENC_EUCJP | vorn::ENC_UTF8;

// The stream is a temporary that lives until runDecoder returns, so the reference it holds stays
// valid through all iterations.
void BM_DecodeSjis_Ascii(benchmark::State& s) { runDecoder(s, vorn::decodeSjis, ascii()); }
void BM_DecodeSjis_Japanese(benchmark::State& s) { runDecoder(s, vorn::decodeSjis, japanese(vorn::ENC_SJIS)); }
void BM_DecodeSjis_Mixed(benchmark::State& s) { runDecoder(s, vorn::decodeSjis, mixed(vorn::ENC_SJIS)); }
void BM_DecodeEucJp_Ascii(benchmark::State& s) { runDecoder(s, vorn::decodeEucJp, ascii()); }
void BM_DecodeEucJp_Japanese(benchmark::State& s) { runDecoder(s, vorn::decodeEucJp, japanese(vorn::ENC_EUCJP)); }
void BM_DecodeEucJp_Mixed(benchmark::State& s) { runDecoder(s, vorn::decodeEucJp, mixed(vorn::ENC_EUCJP)); }
void BM_DecodeUtf8_Ascii(benchmark::State& s) { runDecoder(s, vorn::decodeUtf8, ascii()); }
void BM_DecodeUtf8_Japanese(benchmark::State& s) { runDecoder(s, vorn::decodeUtf8, japanese(vorn::ENC_UTF8)); }
void BM_DecodeUtf8_Mixed(benchmark::State& s) { runDecoder(s, vorn::decodeUtf8, mixed(vorn::ENC_UTF8)); }

void BM_ChooseDecoder_Ascii(benchmark::State& s) { runChoice(s, kAll, ascii()); }
void BM_ChooseDecoder_JapaneseSjis(benchmark::State& s) { runChoice(s, kAll, japanese(vorn::ENC_SJIS)); }
void BM_ChooseDecoder_JapaneseEucJp(benchmark::State& s) { runChoice(s, kAll, japanese(vorn::ENC_EUCJP)); }
void BM_ChooseDecoder_JapaneseUtf8(benchmark::State& s) { runChoice(s, kAll, japanese(vorn::ENC_UTF8)); }
void BM_ChooseDecoder_MixedSjis(benchmark::State& s) { runChoice(s, kAll, mixed(vorn::ENC_SJIS)); }
void BM_ChooseDecoder_MixedEucJp(benchmark::State& s) { runChoice(s, kAll, mixed(vorn::ENC_EUCJP)); }
void BM_ChooseDecoder_MixedUtf8(benchmark::State& s) { runChoice(s, kAll, mixed(vorn::ENC_UTF8)); }

// Whole decodeBatch, as the reader runs it on a session that allows every encoding.
void BM_DecodeBatch_MixedUtf8(benchmark::State& s)
{
    // The lambda fixes the mask, which gives decodeBatch the two-queue form that runDecoder calls.
    runDecoder(
        s, [](ByteQueue& b, CodeQueue& o) { vorn::decodeBatch(kAll, b, o); }, mixed(vorn::ENC_UTF8));
}
void BM_DecodeBatch_JapaneseSjis(benchmark::State& s)
{
    // Uses the same bytes as BM_DecodeSjis_Japanese and BM_ChooseDecoder_JapaneseSjis, so the
    // whole can be set against its two steps.
    runDecoder(
        s, [](ByteQueue& b, CodeQueue& o) { vorn::decodeBatch(kAll, b, o); }, japanese(vorn::ENC_SJIS));
}

} // namespace

// A benchmark function runs only if it is registered here; one that is merely defined is left out.
BENCHMARK(BM_DecodeSjis_Ascii);
BENCHMARK(BM_DecodeSjis_Japanese);
BENCHMARK(BM_DecodeSjis_Mixed);
BENCHMARK(BM_DecodeEucJp_Ascii);
BENCHMARK(BM_DecodeEucJp_Japanese);
BENCHMARK(BM_DecodeEucJp_Mixed);
BENCHMARK(BM_DecodeUtf8_Ascii);
BENCHMARK(BM_DecodeUtf8_Japanese);
BENCHMARK(BM_DecodeUtf8_Mixed);
BENCHMARK(BM_ChooseDecoder_Ascii);
BENCHMARK(BM_ChooseDecoder_JapaneseSjis);
BENCHMARK(BM_ChooseDecoder_JapaneseEucJp);
BENCHMARK(BM_ChooseDecoder_JapaneseUtf8);
BENCHMARK(BM_ChooseDecoder_MixedSjis);
BENCHMARK(BM_ChooseDecoder_MixedEucJp);
BENCHMARK(BM_ChooseDecoder_MixedUtf8);
BENCHMARK(BM_DecodeBatch_MixedUtf8);
BENCHMARK(BM_DecodeBatch_JapaneseSjis);
