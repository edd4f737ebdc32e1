/*
 * Decodes base64 one character at a time and encodes whole buffers. feed gathers six bits per
 * character in bits_ and stores three bytes at each fourth; finish adds what a short last group
 * holds and gives the verdict. The error flags last until reset, which must come before each new
 * text, and finish is called once per text because it appends.
 */
#include "core/base64.h"

namespace vorn {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char16_t u)
{
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return -1;
}

} // namespace

void Base64Decoder::reset(size_t limit)
{
    // The swap releases the memory; clear() could keep the capacity that held() reports.
    std::string().swap(bytes_);
    limit_ = limit;
    bits_ = 0;
    count_ = 0;
    padding_ = 0;
    invalid_ = false;
    oversized_ = false;
}

void Base64Decoder::feed(char16_t u)
{
    if (invalid_)
        return;
    if (u == '=') {
        // Padding completes a final group of two or three characters.
        if ((padding_ == 0 && count_ < 2) || count_ + ++padding_ > 4)
            invalid_ = true;
        return;
    }
    const int v = valueOf(u);
    if (v < 0 || padding_) {
        invalid_ = true;
        return;
    }
    bits_ = (bits_ << 6) | uint32_t(v);
    if (++count_ < 4)
        return;
    count_ = 0;
    const uint32_t bits = bits_;
    bits_ = 0;
    // Past the limit nothing is stored, but characters are still checked.
    if (oversized_)
        return;
    if (bytes_.size() + 3 > limit_) {
        oversized_ = true;
        std::string().swap(bytes_);
        return;
    }
    bytes_.push_back(char((bits >> 16) & 0xFF));
    bytes_.push_back(char((bits >> 8) & 0xFF));
    bytes_.push_back(char(bits & 0xFF));
}

bool Base64Decoder::finish()
{
    // One leftover character has too few bits for a byte. Padding may be absent but not partial:
    // "TQ" and "TQ==" pass, "TQ=" fails.
    if (invalid_ || count_ == 1 || (padding_ && count_ + padding_ != 4))
        return false;
    if (count_ >= 2 && !oversized_) {
        if (bytes_.size() + count_ - 1 > limit_) {
            oversized_ = true;
            std::string().swap(bytes_);
        } else if (count_ == 2) {
            // Two characters carry 12 bits, of which the low 4 are dropped; three carry 18, of
            // which 2 are dropped.
            bytes_.push_back(char((bits_ >> 4) & 0xFF));
        } else {
            bytes_.push_back(char((bits_ >> 10) & 0xFF));
            bytes_.push_back(char((bits_ >> 2) & 0xFF));
        }
    }
    return !oversized_;
}

void appendBase64(const unsigned char* bytes, size_t n, std::string& out)
{
    out.reserve(out.size() + (n + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    // A single byte 0x4D gives the values 19 and 16, hence "TQ==".
    if (i < n) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < n)
            v |= uint32_t(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
}

} // namespace vorn
