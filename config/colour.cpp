// Colours: "#" followed by three hexadecimal fields of equal width, or an X11 colour name.
#include "config/colornames.h"
#include "config/text.h"
#include "config/values.h"

#include <cstdio>

namespace vorn {

namespace {

// Reads one field of at most width digits from pos as a "%<width>x" conversion would (white
// space before it skipped), and returns its top 8 bits as they would be for a full-width field:
// the value itself for widths 1 and 2 (width 1 repeats the digit), the first two of width
// digits otherwise. Working on digits keeps wide fields from overflowing.
bool readField(std::string_view text, size_t& pos, size_t width, uint32_t& component)
{
    while (pos < text.size() && isScanSpace(text[pos]))
        ++pos;
    size_t start = pos;
    while (pos < text.size() && pos - start < width && hexDigit(text[pos]) >= 0)
        ++pos;
    size_t digits = pos - start;
    if (digits == 0)
        return false;
    if (width == 1) {
        component = uint32_t(hexDigit(text[start])) * 17;
        return true;
    }
    // A field cut short by a non-digit has a smaller value: value >> (4 * width - 8) keeps
    // only the digits that reach the top two places.
    size_t dropped = width - 2;
    component = 0;
    for (size_t i = 0; i + dropped < digits; ++i)
        component = component * 16 + uint32_t(hexDigit(text[start + i]));
    return true;
}

bool parseHexColour(std::string_view digits, uint32_t& rgb)
{
    size_t width = digits.size() / 3;
    // Fewer than three digits give no field width to read with.
    if (width == 0)
        return false;
    uint32_t component[3];
    size_t pos = 0;
    for (uint32_t& c : component)
        if (!readField(digits, pos, width, c))
            return false;
    if (component[0] == 0 && component[1] == 0 && component[2] == 0)
        component[2] = 1;
    rgb = component[0] | component[1] << 8 | component[2] << 16;
    return true;
}

const ColourName* findColour(std::string_view name)
{
    size_t lo = 0, hi = kColourNameCount;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        int c = compareIgnoreCase(colourNameTable[mid].name, name);
        if (c == 0)
            return &colourNameTable[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

} // namespace

bool parseColour(std::string_view text, uint32_t& field)
{
    if (!text.empty() && text[0] == '#')
        return parseHexColour(text.substr(1), field);
    const ColourName* row = findColour(text);
    if (!row)
        return false;
    field = row->value;
    return true;
}

std::string formatColour(uint32_t field)
{
    uint32_t rgb = field & 0xFFFFFF;
    for (const ColourName& row : colourNameTable)
        if (row.value == rgb)
            return row.name;
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(rgb & 0xFF), unsigned(rgb >> 8 & 0xFF),
                  unsigned(rgb >> 16));
    return text;
}

} // namespace vorn
