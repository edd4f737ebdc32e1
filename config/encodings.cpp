/*
 * Converts a list of encoding names to a set of bits and back; names are combined with OR, so
 * order and repeats do not matter, and "utf8,sjis" gives 4 | 1 = 5.
 */
#include "config/text.h"
#include "config/values.h"

namespace vorn {

namespace {

struct EncodingName {
    const char* name;
    uint8_t bit;
};

const EncodingName kEncodingNames[] = {
    {"eucj", 2}, {"eucjp", 2}, {"sjis", 1}, {"shiftjis", 1}, {"utf8", 4}, {"utf-8", 4},
};

} // namespace

bool parseEncodings(std::string_view text, uint8_t& field)
{
    uint8_t bits = 0;
    for (const std::string& token : splitList(text)) {
        const EncodingName* found = nullptr;
        for (const EncodingName& e : kEncodingNames)
            if (equalsIgnoreCase(token, e.name))
                found = &e;
        // One unknown name rejects the whole list and leaves field as it was.
        if (!found)
            return false;
        bits |= found->bit;
    }
    // An empty list is refused, so a successful parse leaves at least one encoding.
    if (bits == 0)
        return false;
    field = bits;
    return true;
}

std::string formatEncodings(uint8_t field)
{
    // The output order is fixed: 5 is written as "sjis,utf8".
    std::vector<std::string> names;
    if (field & 2)
        names.push_back("eucj");
    if (field & 1)
        names.push_back("sjis");
    if (field & 4)
        names.push_back("utf8");
    return joinList(names);
}

} // namespace vorn
