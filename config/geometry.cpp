// COLUMNS[xROWS[{+-}X[{+-}Y]]], as in 80x24+10-0.
#include "config/values.h"

#include <cstdio>

namespace vorn {

bool operator==(const Geometry& a, const Geometry& b)
{
    return a.x == b.x && a.y == b.y && a.columns == b.columns && a.rows == b.rows;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at pos; the value stops growing at limit, so any number of digits is safe.
uint32_t readNumber(std::string_view text, size_t& pos, uint32_t limit)
{
    uint32_t value = 0;
    // Digits past the limit are still consumed, so pos ends on the character after the number.
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        value = value * 10 + uint32_t(text[pos] - '0');
        if (value > limit)
            value = limit;
    }
    return value;
}

// Both a zero and missing digits give 1, so "80x" means 80 columns and 1 row.
uint32_t readCount(std::string_view text, size_t& pos)
{
    uint32_t n = readNumber(text, pos, kMaxGeometryCells);
    return n == 0 ? 1 : n;
}

bool isSign(std::string_view text, size_t pos) { return pos < text.size() && (text[pos] == '+' || text[pos] == '-'); }

// "-n" is held as -n - 1, so "-0" (the right or bottom edge) differs from "+0".
int32_t readOffset(std::string_view text, size_t& pos)
{
    // The caller must have checked with isSign that a sign stands at pos. A sign without digits
    // reads as 0: "+" gives 0 and "-" gives -1.
    bool minus = text[pos++] == '-';
    int32_t n = int32_t(readNumber(text, pos, uint32_t(kMaxGeometryOffset)));
    return minus ? -n - 1 : n;
}

void appendOffset(std::string& out, int32_t offset)
{
    char text[16];
    // Undoes the shift made by readOffset: -11 is written as "-10" and -1 as "-0".
    if (offset < 0)
        std::snprintf(text, sizeof text, "-%d", int(-(offset + 1)));
    else
        std::snprintf(text, sizeof text, "+%d", int(offset));
    out += text;
}

} // namespace

// Parsing stops with success at the first part that is absent, and any text left over is ignored.
// "80x24+10-0" gives columns 80, rows 24, x 10 and y -1.
bool parseGeometry(std::string_view text, Geometry& field)
{
    if (text.empty() || !isDigit(text[0]))
        return false;
    size_t pos = 0;
    // Cleared first, so a size without offsets drops a position set earlier.
    field.x = kNotGiven;
    field.y = kNotGiven;
    field.columns = readCount(text, pos);
    // Without an "x" the rows keep the value already in field.
    if (pos >= text.size() || (text[pos] != 'x' && text[pos] != 'X'))
        return true;
    ++pos;
    field.rows = readCount(text, pos);
    if (!isSign(text, pos))
        return true;
    field.x = readOffset(text, pos);
    if (!isSign(text, pos))
        return true;
    field.y = readOffset(text, pos);
    return true;
}

std::string formatGeometry(const Geometry& field)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ux%u", unsigned(field.columns), unsigned(field.rows));
    std::string out = text;
    // The parser sets y only after x, so a parsed y always has an x written before it.
    if (field.x == kNotGiven && field.y == kNotGiven)
        return out;
    appendOffset(out, field.x);
    if (field.y != kNotGiven)
        appendOffset(out, field.y);
    return out;
}

} // namespace vorn
