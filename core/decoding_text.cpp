// A whole text decoded at once, for strings that arrive in the session's encoding other than as
// shell output (configured answers, clipboard contents).

#include "core/decoding.h"

namespace vorn {

void decodeText(uint8_t encoding, const unsigned char* bytes, size_t n, std::u16string& out)
{
    ByteQueue in;
    in.append(bytes, n);
    CodeQueue decoded;
    Decoder decoder = encoding == ENC_UTF8 ? decodeUtf8 : encoding == ENC_EUCJP ? decodeEucJp : decodeSjis;
    decoder(in, decoded);
    out.assign(decoded.data(), decoded.size());
}

} // namespace vorn
