#include "core/decoding_doublebyte.h"

namespace vorn {

void decodeEucJp(ByteQueue& bytes, CodeQueue& out)
{
    // 0x8F (JIS X 0212) is no lead here: it and unassigned pairs stand for themselves.
    decodeDoubleByte(bytes, out, codetables::eucToUcs,
                     [](unsigned b) { return b == 0x8E || (b >= 0xA1 && b <= 0xF4); });
}

} // namespace vorn
