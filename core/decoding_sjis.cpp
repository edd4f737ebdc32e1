/*
 * Runs the shared double-byte loop for Shift_JIS; 0xA0 to 0xDF lead no pair.
 */
#include "core/decoding_doublebyte.h"

namespace vorn {

void decodeSjis(ByteQueue& bytes, CodeQueue& out)
{
    decodeDoubleByte(bytes, out, codetables::sjisToUcs,
                     [](unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); });
}

} // namespace vorn
