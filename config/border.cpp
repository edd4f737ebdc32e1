/*
 * Converts border widths to and from comma-separated text, letting one number stand for all four
 * sides.
 */
#include "config/values.h"

#include <algorithm>
#include <cstdio>

namespace vorn {

bool operator==(const Border& a, const Border& b)
{
    return a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.left == b.left;
}

bool parseBorder(std::string_view text, Border& field)
{
    std::vector<std::string> tokens = splitList(text);
    int32_t values[4];
    // Only the first number is required, because it fills in for the others.
    if (tokens.empty() || !parseInteger(tokens[0], values[0]))
        return false;
    // A missing or unreadable later value takes the first one: "5,x,7" gives 5, 5, 7, 5.
    for (size_t i = 1; i < 4; ++i)
        if (i >= tokens.size() || !parseInteger(tokens[i], values[i]))
            values[i] = values[0];
    for (int32_t& v : values)
        v = std::clamp(v, int32_t(0), kMaxBorder);
    field = Border{values[0], values[1], values[2], values[3]};
    return true;
}

std::string formatBorder(const Border& field)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", int(field.top), int(field.right), int(field.bottom),
                  int(field.left));
    return text;
}

} // namespace vorn
