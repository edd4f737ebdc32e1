#include "core/decoding.h"

#include "core/codetables.h"
#include "core/decoding_ascii.h"

namespace vorn {

void decodeEucJp(ByteQueue& bytes, CodeQueue& out)
{
    const size_t n = bytes.size();
    if (n == 0)
        return;
    const unsigned char* p = bytes.data();
    char16_t* const begin = out.reserveBack(n);
    char16_t* d = begin;
    const CodeTable& table = codetables::eucToUcs;
    size_t i = 0;
    while (i < n) {
        unsigned b = p[i];
        if (b < 0x80) {
            copyAscii(p, i, n, d);
            continue;
        }
        if (b == 0x8E || (b >= 0xA1 && b <= 0xF4)) {
            if (i + 1 == n)
                break;  // the second byte comes with the next batch
            uint16_t u = table.lookup(uint16_t((b << 8) | p[i + 1]));
            if (u) {
                *d++ = u;
                i += 2;
                continue;
            }
        }
        // 0x8F (JIS X 0212) and unassigned pairs fall here: each byte stands for itself.
        *d++ = table.lookup(uint16_t(b));
        ++i;
    }
    out.commit(size_t(d - begin));
    bytes.consume(i);
}

} // namespace vorn
