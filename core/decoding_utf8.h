#pragma once
// The UTF-8 decoder in resumable steps, for decodeBatch: it decodes the regular part of a batch
// (ASCII and well-formed two-, three- and four-byte characters) while it counts it for the choice of decoder, and
// goes on only once UTF-8 is chosen. Internal to the decoding files.

#include <cstddef>

namespace vorn {

// Where the decoder reads (i) and writes (d), and the last three-byte character appended while it
// may still take a combining kana mark (0 when nothing can compose; no kana is U+0000).
struct Utf8Cursor {
    size_t i;
    char16_t* d;
    char16_t remembered;
};

// Decodes from c while the bytes are ASCII or complete well-formed two-, three- and
// four-byte characters, and returns how many of those it read (byte order marks among them).
size_t decodeUtf8Regular(const unsigned char* p, size_t n, Utf8Cursor& c);

// decodeUtf8's work from c on, to the end of the batch or an incomplete sequence at its end.
void decodeUtf8From(const unsigned char* p, size_t n, Utf8Cursor& c);

} // namespace vorn
