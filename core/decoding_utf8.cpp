#include "core/decoding.h"

#include "core/codetables.h"
#include "core/decoding_scan.h"
#include "core/decoding_utf8.h"

namespace vorn {

namespace {

// The composed form of base followed by the combining mark, or 0.
char16_t compose(char16_t base, char16_t mark)
{
    unsigned index = unsigned(base) - codetables::kKanaFirst;
    if (index >= codetables::kKanaCount)
        return 0;
    if (mark == 0x3099)
        return codetables::kanaVoiced[index];
    if (mark == 0x309A)
        return codetables::kanaSemiVoiced[index];
    return 0;
}

} // namespace

size_t decodeUtf8Regular(const unsigned char* p, size_t n, Utf8Cursor& c)
{
    size_t multiByte = 0;
    size_t i = c.i;
    char16_t* d = c.d;
    char16_t remembered = c.remembered;
    while (i < n) {
        if (p[i] < 0x80) {
            copyAscii(p, i, n, d);
            remembered = 0;
            continue;
        }
        if ((p[i] & 0xE0) == 0xC0 && n - i >= 2 && isContinuation(p[i + 1])) {
            // Two-byte characters: Latin, Greek, Cyrillic and the combining marks of Latin text.
            *d++ = char16_t(((p[i] & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu));
            i += 2;
            ++multiByte;
            remembered = 0;
            continue;
        }
        if (fourByteChar(p + i, n - i) == 4) {
            putFourByteChar(p + i, d);
            d += 2;
            i += 4;
            ++multiByte;
            remembered = 0;
            continue;
        }
        if (n - i < 3 || !isThreeByteChar(p + i))
            break;
        // Three-byte characters in a row, as Japanese text is.
        do {
            char16_t u = char16_t(((p[i] & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu));
            i += 3;
            ++multiByte;
            if (u >= 0xFEFF && (u == 0xFEFF || u == 0xFFFE))
                continue; // byte order marks carry nothing; composition state survives them
            char16_t composed = remembered && (u == 0x3099 || u == 0x309A) ? compose(remembered, u) : 0;
            if (composed) {
                d[-1] = composed;
                remembered = 0;
            } else {
                *d++ = u;
                remembered = u;
            }
        } while (n - i >= 3 && isThreeByteChar(p + i));
    }
    c = Utf8Cursor{i, d, remembered};
    return multiByte;
}

void decodeUtf8From(const unsigned char* p, size_t n, Utf8Cursor& c)
{
    for (;;) {
        decodeUtf8Regular(p, n, c);
        if (c.i >= n)
            return;
        const size_t i = c.i;
        const unsigned b = p[i];
        // What is left is neither ASCII nor a complete three- or four-byte character.
        if (b >= 0xE0 && b <= 0xEF) {
            // With only the second byte queued, wait for the third unless the second already
            // shows the sequence is broken: then the following byte is shown now, not held back.
            // An encoded surrogate is broken from its second byte on.
            const bool surrogate = b == 0xED && i + 1 < n && p[i + 1] >= 0xA0;
            if (!surrogate && (i + 1 == n || (i + 2 == n && isContinuation(p[i + 1]))))
                return;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (fourByteChar(p + i, n - i) < 0)
                return; // the rest of it comes with the next batch
        } else if (b >= 0xC0 && b <= 0xDF) {
            if (i + 1 == n)
                return;
            if (isContinuation(p[i + 1])) {
                *c.d++ = char16_t(((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu));
                c.remembered = 0;
                c.i += 2;
                continue;
            }
        }
        // Stray continuation bytes, 0xF5-0xFF and broken sequences stand for themselves.
        *c.d++ = char16_t(b);
        c.remembered = 0;
        ++c.i;
    }
}

void decodeUtf8(ByteQueue& bytes, CodeQueue& out)
{
    const size_t n = bytes.size();
    if (n == 0)
        return;
    char16_t* const begin = out.reserveBack(n);
    Utf8Cursor c{0, begin, 0};
    decodeUtf8From(bytes.data(), n, c);
    out.commit(size_t(c.d - begin));
    bytes.consume(c.i);
}

} // namespace vorn
