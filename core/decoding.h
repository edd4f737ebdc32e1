#pragma once
// Shell output bytes to UTF-16 code units (characters beyond U+FFFF as surrogate pairs) and
// characters back to bytes, and the cell width of a character.
//
// The decoders work on the session's raw byte queue and append to its decoded queue: every
// complete character moves across, and only an incomplete sequence at the very end of the byte
// queue stays behind for the next batch. Undecodable bytes are never dropped: each stands for
// the character whose code point equals the byte.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/queue.h"

namespace vorn {

// Encoding bits: a session's inputEncodings is a set of them, its outputEncoding exactly one.
constexpr uint8_t ENC_SJIS = 1;
constexpr uint8_t ENC_EUCJP = 2;
constexpr uint8_t ENC_UTF8 = 4;

using Decoder = void (*)(ByteQueue& bytes, CodeQueue& out);

void decodeSjis(ByteQueue& bytes, CodeQueue& out);
void decodeEucJp(ByteQueue& bytes, CodeQueue& out);
void decodeUtf8(ByteQueue& bytes, CodeQueue& out);

// The decoder for the bytes now queued, given the set of allowed input encodings.
Decoder chooseDecoder(uint8_t inputEncodings, const ByteQueue& bytes);

// chooseDecoder and then the chosen decoder, as the reader does for every batch.
void decodeBatch(uint8_t inputEncodings, ByteQueue& bytes, CodeQueue& out);

// A whole text in one encoding (ENC_SJIS, ENC_EUCJP or ENC_UTF8) to UTF-16; an incomplete
// sequence at its end is dropped.
void decodeText(uint8_t encoding, const unsigned char* bytes, size_t n, std::u16string& out);

// Code table lookups, 0 meaning no mapping. A Shift_JIS or EUC-JP code below 0x100 is a single
// byte; a code with a non-zero high byte stands for two bytes, high byte first.
uint16_t sjisToUcs(uint16_t code);
uint16_t eucToUcs(uint16_t code);
uint16_t ucsToSjis(uint16_t u);
uint16_t ucsToEuc(uint16_t u);

// Appends the 0 to 4 bytes that stand for the code point u in the given output encoding; a
// character the encoding cannot express appends nothing: in Shift_JIS and EUC-JP every character
// beyond U+FFFF, and in every encoding a surrogate, which is half a character.
void encodeChar(uint32_t u, uint8_t outputEncoding, ByteQueue& out);

// printf-style text of at most 254 characters, each byte of it appended as a code unit through
// encodeChar.
void encodeFormatted(ByteQueue& out, uint8_t outputEncoding, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// Whether u takes two cells; cjkWidth makes the East Asian ambiguous characters wide too.
bool isWide(uint32_t u, bool cjkWidth);

} // namespace vorn
