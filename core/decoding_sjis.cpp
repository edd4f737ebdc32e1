#include "core/decoding.h"

#include "core/codetables.h"
#include "core/decoding_ascii.h"

namespace vorn {

namespace {

bool isSjisLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

} // namespace

void decodeSjis(ByteQueue& bytes, CodeQueue& out)
{
    const size_t n = bytes.size();
    if (n == 0)
        return;
    const unsigned char* p = bytes.data();
    // Every byte yields at most one code unit, so the whole batch fits in one reservation.
    char16_t* const begin = out.reserveBack(n);
    char16_t* d = begin;
    const CodeTable& table = codetables::sjisToUcs;
    size_t i = 0;
    while (i < n) {
        unsigned b = p[i];
        if (b < 0x80) {
            copyAscii(p, i, n, d);
            continue;
        }
        if (isSjisLead(b)) {
            if (i + 1 == n)
                break;  // the trail byte comes with the next batch
            uint16_t u = table.lookup(uint16_t((b << 8) | p[i + 1]));
            if (u) {
                *d++ = u;
                i += 2;
                continue;
            }
        }
        // A byte that starts no mapped pair stands for itself; its successor is read afresh.
        *d++ = table.lookup(uint16_t(b));
        ++i;
    }
    out.commit(size_t(d - begin));
    bytes.consume(i);
}

} // namespace vorn
