// Strings, integers and booleans.
#include "config/text.h"
#include "config/values.h"

namespace vorn {

bool parseString(std::string_view text, std::string& field)
{
    field.assign(text.data(), text.size());
    return true;
}

std::string formatString(const std::string& field) { return field; }

namespace {

// Keeps the 32-bit pattern without relying on implementation-defined narrowing.
int32_t fromBits(uint32_t bits)
{
    return bits <= uint32_t(INT32_MAX) ? int32_t(bits) : int32_t(bits - 0x80000000u) + INT32_MIN;
}

} // namespace

bool parseInteger(std::string_view text, int32_t& field)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Like "%x": a bare "0x" reads as 0, and values past 32 bits stop at 0xFFFFFFFF.
        uint64_t value = 0;
        for (size_t i = 2; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
            value = value * 16 + uint64_t(hexDigit(text[i]));
            if (value > 0xFFFFFFFFu)
                value = 0xFFFFFFFFu;
        }
        field = fromBits(uint32_t(value));
        return true;
    }
    size_t i = 0;
    while (i < text.size() && isScanSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;
    // Saturates instead of overflowing: the magnitude stops just past the int32 range.
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > int64_t(INT32_MAX) + 1)
            magnitude = int64_t(INT32_MAX) + 1;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        value = INT32_MAX;
    field = int32_t(value);
    return true;
}

std::string formatInteger(int32_t field) { return std::to_string(field); }

bool parseBoolean(std::string_view text, uint8_t& field)
{
    field =
        equalsIgnoreCase(text, "true") || equalsIgnoreCase(text, "on") || equalsIgnoreCase(text, "yes") || text == "1";
    return true;
}

std::string formatBoolean(uint8_t field) { return field ? "on" : "off"; }

} // namespace vorn
