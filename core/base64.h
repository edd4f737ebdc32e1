#pragma once
// Base64 (RFC 4648, the standard alphabet with "=" padding) as OSC 52 carries clipboard text:
// decoded one code unit at a time as the string arrives, with a limit on what is kept.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

class Base64Decoder {
public:
    // Decoded bytes beyond limit make the whole text oversized: what was decoded is released
    // and nothing more is kept.
    explicit Base64Decoder(size_t limit = 0) : limit_(limit) {}

    void reset(size_t limit);
    // One character of the encoded text; anything outside the alphabet, or data after padding,
    // makes the text invalid.
    void feed(char16_t u);
    // The end of the text: true when it was valid base64 within the limit; bytes() then holds
    // the decoded text.
    bool finish();
    const std::string& bytes() const { return bytes_; }
    // What the decoder holds, for the bound on memory.
    size_t held() const { return bytes_.capacity(); }

private:
    std::string bytes_;
    size_t limit_ = 0;
    uint32_t bits_ = 0;
    uint8_t count_ = 0;   // characters of the current group of four
    uint8_t padding_ = 0; // "=" seen
    bool invalid_ = false;
    bool oversized_ = false;
};

// Appends the base64 form of n bytes to out.
void appendBase64(const unsigned char* bytes, size_t n, std::string& out);

} // namespace vorn
