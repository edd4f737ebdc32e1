#pragma once
// The loop shared by the two double-byte decoders (Shift_JIS, EUC-JP): ASCII passes through, a lead
// byte followed by a byte that completes a mapped pair gives that pair's character, and any other
// byte stands for itself. A lead byte at the end of the batch waits for the next one.
// Internal to the decoding files.

#include "core/codetables.h"
#include "core/decoding.h"
#include "core/decoding_scan.h"

namespace vorn {

template <typename IsLead>
void decodeDoubleByte(ByteQueue& bytes, CodeQueue& out, const CodeTable& table, IsLead isLead)
{
    const size_t n = bytes.size();
    if (n == 0)
        return;
    const unsigned char* p = bytes.data();
    // Every byte yields at most one code unit, so the whole batch fits in one reservation.
    char16_t* const begin = out.reserveBack(n);
    char16_t* d = begin;
    size_t i = 0;
    while (i < n) {
        unsigned b = p[i];
        if (b < 0x80) {
            copyAscii(p, i, n, d);
            continue;
        }
        if (isLead(b)) {
            if (i + 1 == n)
                break; // the second byte comes with the next batch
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
