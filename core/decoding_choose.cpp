#include "core/decoding.h"

#include <algorithm>
#include <climits>

#include "core/decoding_scan.h"
#include "core/decoding_utf8.h"

namespace vorn {

namespace {

// Whether the bytes contain anything that cannot be EUC-JP. Only the presence of an error
// matters to the choice, so the scan stops at the first one.
bool hasEucJpError(const unsigned char* p, size_t n)
{
    size_t i = 0;
    while (i < n) {
        unsigned b = p[i];
        if (b < 0x80) {
            i = skipAscii(p, i, n);
            continue;
        }
        if (b == 0x8E || (b >= 0xA1 && b <= 0xF4)) {
            if (i + 1 == n)
                return false;
            unsigned next = p[i + 1];
            bool valid = b == 0x8E ? (next >= 0xA1 && next <= 0xDF) : (next >= 0xA1 && next <= 0xFE);
            if (!valid)
                return true;
            i += 2;
            continue;
        }
        return true;
    }
    return false;
}

// Evidence for UTF-8: +1 per well-formed two-, three- or four-byte sequence, -1 per broken one,
// encoded surrogate or stray high byte, added to the score so far. The scan gives up once the
// score reaches -5.
int utf8Score(const unsigned char* p, size_t n, int score = 0)
{
    size_t i = 0;
    while (i < n && score > -5) {
        unsigned b = p[i];
        if (b < 0x80) {
            i = skipAscii(p, i, n);
        } else if (b >= 0xE0 && b <= 0xEF) {
            // Well-formed three-byte characters in a row, as Japanese text is: one test each.
            size_t run = i;
            while (n - run >= 3 && isThreeByteChar(p + run))
                run += 3;
            if (run > i) {
                score += int((run - i) / 3);
                i = run;
                continue;
            }
            if (i + 1 == n)
                break;
            if (!isContinuation(p[i + 1])) {
                --score;
                i += 2;
                continue;
            }
            if (i + 2 == n)
                break;
            score += isContinuation(p[i + 2]) && !(b == 0xED && p[i + 1] >= 0xA0) ? 1 : -1;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            const int length = fourByteChar(p + i, n - i);
            if (length < 0)
                break;
            if (length == 4) {
                ++score;
                i += 4;
            } else {
                --score;
                ++i;
            }
        } else if (b >= 0xC0 && b <= 0xDF) {
            if (i + 1 == n)
                break;
            score += isContinuation(p[i + 1]) ? 1 : -1;
            i += 2;
        } else {
            --score;
            ++i;
        }
    }
    return score;
}

// The choice once UTF-8 is ruled out.
Decoder chooseDoubleByte(uint8_t inputEncodings, const unsigned char* p, size_t n)
{
    if ((inputEncodings & ENC_SJIS) && hasEucJpError(p, n))
        return decodeSjis;
    // Also the fallback when EUC-JP is not allowed: for ASCII every decoder agrees.
    return decodeEucJp;
}

} // namespace

Decoder chooseDecoder(uint8_t inputEncodings, const ByteQueue& bytes)
{
    switch (inputEncodings) {
    case ENC_SJIS:
        return decodeSjis;
    case ENC_EUCJP:
        return decodeEucJp;
    case ENC_UTF8:
        return decodeUtf8;
    default:
        break;
    }
    const unsigned char* p = bytes.data();
    size_t n = bytes.size();
    if ((inputEncodings & ENC_UTF8) && utf8Score(p, n) > 0)
        return decodeUtf8;
    return chooseDoubleByte(inputEncodings, p, n);
}

void decodeBatch(uint8_t inputEncodings, ByteQueue& bytes, CodeQueue& out)
{
    // Every decoder reads ASCII alike and no ASCII byte counts in the choice, so the ASCII at the
    // front goes across first and only the rest is scanned: an all-ASCII batch is read once.
    const size_t n = bytes.size();
    size_t i = 0;
    char16_t* const begin = out.reserveBack(n);
    char16_t* d = begin;
    copyAscii(bytes.data(), i, n, d);
    out.commit(i);
    bytes.consume(i);
    if (bytes.empty())
        return;
    if (inputEncodings == ENC_UTF8 || !(inputEncodings & ENC_UTF8)) {
        chooseDecoder(inputEncodings, bytes)(bytes, out);
        return;
    }
    // The UTF-8 score and the UTF-8 decoder agree on ASCII and well-formed three- and four-byte characters,
    // nearly the whole of Japanese text and emoji: that part is decoded while it is counted, the score goes
    // on from the first other byte, and the decoding is kept only when UTF-8 is chosen.
    const unsigned char* p = bytes.data();
    const size_t rest = bytes.size();
    char16_t* const speculative = out.reserveBack(rest);
    Utf8Cursor c{0, speculative, 0};
    const size_t multiByte = decodeUtf8Regular(p, rest, c);
    if (utf8Score(p + c.i, rest - c.i, int(std::min<size_t>(multiByte, INT_MAX))) > 0) {
        decodeUtf8From(p, rest, c);
        out.commit(size_t(c.d - speculative));
        bytes.consume(c.i);
        return;
    }
    chooseDoubleByte(inputEncodings, p, rest)(bytes, out); // what was decoded is never committed
}

} // namespace vorn
