// Shell output into the emulation state: the decoder, then the parser.

#include "core/decoding.h"
#include "core/parser.h"
#include "core/terminal.h"

namespace vorn {

void Terminal::feedBytes(ByteQueue& bytes)
{
    decodeBatch(inputEncodings, bytes, decodedQueue);
    feedParser(*this);
}

} // namespace vorn
