#include "core/decoding.h"

#include "core/codetables.h"
#include "core/decoding_scan.h"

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

void decodeUtf8(ByteQueue& bytes, CodeQueue& out)
{
    const size_t n = bytes.size();
    if (n == 0)
        return;
    const unsigned char* p = bytes.data();
    char16_t* const begin = out.reserveBack(n);
    char16_t* d = begin;
    // The last three-byte character appended, while it may still take a combining kana mark;
    // 0 when nothing can compose (no kana is U+0000).
    char16_t remembered = 0;
    size_t i = 0;
    while (i < n) {
        unsigned b = p[i];
        if (b < 0x80) {
            copyAscii(p, i, n, d);
            remembered = 0;
            continue;
        }
        if (b >= 0xE0 && b <= 0xEF) {
            if (i + 1 == n)
                break;
            // With only the second byte queued, wait for the third unless the second already
            // shows the sequence is broken: then the following byte is shown now, not held back.
            if (i + 2 == n && isContinuation(p[i + 1]))
                break;
            if (i + 2 < n && isThreeByteChar(p + i)) {
                // Three-byte characters in a row, as Japanese text is.
                do {
                    char16_t u = char16_t(((p[i] & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu));
                    i += 3;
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
                continue;
            }
        } else if (b >= 0xC0 && b <= 0xDF) {
            if (i + 1 == n)
                break;
            if (isContinuation(p[i + 1])) {
                *d++ = char16_t(((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu));
                remembered = 0;
                i += 2;
                continue;
            }
        }
        // Stray continuation bytes, four-byte leads and broken sequences stand for themselves.
        *d++ = char16_t(b);
        remembered = 0;
        ++i;
    }
    out.commit(size_t(d - begin));
    bytes.consume(i);
}

} // namespace vorn
