// Decoders on arbitrary bytes, cut into two batches anywhere: the cut never changes what is decoded
// (except a UTF-8 kana whose sound mark arrives in the second batch, which composes only within a
// batch), what stays queued is only ever the start of an incomplete sequence, UTF-8 gives
// surrogates only as the pairs of four-byte characters, and choosing, decoding, encoding and width
// never fail.

#include "core/decoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vorn;

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

std::u16string decodeInTwo(Decoder d, const uint8_t* p, size_t n, size_t cut, ByteQueue& q)
{
    CodeQueue out;
    q.append(p, cut);
    d(q, out);
    check(q.size() <= 3);
    q.append(p + cut, n - cut);
    d(q, out);
    check(q.size() <= 3);
    return std::u16string(out.data(), out.size());
}

bool isSjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isEucLead(uint8_t b) { return b == 0x8E || (b >= 0xA1 && b <= 0xF4); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t* p = data + 1;
    size_t n = size - 1;
    size_t cut = data[0] % size;
    if (cut > n)
        cut = n;

    const Decoder decoders[] = {decodeSjis, decodeEucJp, decodeUtf8};
    for (int k = 0; k < 3; ++k) {
        ByteQueue restWhole, restSplit;
        std::u16string whole = decodeInTwo(decoders[k], p, n, n, restWhole);
        std::u16string split = decodeInTwo(decoders[k], p, n, cut, restSplit);
        check(restWhole.size() == restSplit.size());
        for (size_t i = 0; i < restWhole.size(); ++i)
            check(restWhole[i] == restSplit[i]);
        if (decoders[k] == decodeUtf8) {
            bool marks = false;
            for (char16_t c : split)
                marks |= (c == 0x3099 || c == 0x309A);
            if (!marks)
                check(whole == split);
            if (restWhole.size() == 1)
                check(restWhole[0] >= 0xC0 && restWhole[0] <= 0xF4);
            if (restWhole.size() == 2)
                check(restWhole[0] >= 0xE0 && restWhole[0] <= 0xF4 && (restWhole[1] & 0xC0) == 0x80);
            if (restWhole.size() == 3)
                check(restWhole[0] >= 0xF0 && restWhole[0] <= 0xF4 && (restWhole[1] & 0xC0) == 0x80
                      && (restWhole[2] & 0xC0) == 0x80);
            // Surrogates come only as the pairs of four-byte characters.
            for (size_t i = 0; i < whole.size(); ++i) {
                if (whole[i] >= 0xD800 && whole[i] <= 0xDBFF) {
                    check(i + 1 < whole.size() && whole[i + 1] >= 0xDC00 && whole[i + 1] <= 0xDFFF);
                    ++i;
                } else {
                    check(whole[i] < 0xDC00 || whole[i] > 0xDFFF);
                }
            }
        } else {
            check(whole == split);
            check(restWhole.size() <= 1);
            if (restWhole.size() == 1)
                check(k == 0 ? isSjisLead(restWhole[0]) : isEucLead(restWhole[0]));
            for (char16_t c : whole)
                check(c < 0xD800 || c > 0xDFFF);
        }
    }

    ByteQueue q;
    q.append(p, n);
    CodeQueue out;
    decodeBatch(data[0] & 7, q, out);
    for (size_t i = 0; i < out.size(); ++i) {
        ByteQueue e;
        encodeChar(out[i], ENC_UTF8, e);
        encodeChar(out[i], ENC_SJIS, e);
        encodeChar(out[i], ENC_EUCJP, e);
        (void)isWide(out[i], (data[0] & 8) != 0);
    }
    return 0;
}
