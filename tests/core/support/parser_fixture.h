#pragma once
// A terminal fed with decoded output, and what the tests read back from it.

#include <string>
#include <vector>

#include "core/parser.h"
#include "core/terminal.h"

namespace vorn::test {

// The cell at a page position; a column beyond the line's length reads as the blank cell.
inline Cell cellAt(const Screen& s, uint32_t x, uint32_t y)
{
    const Line* line = s.pageLine(y);
    return line ? cellOf(*line, x) : kBlankCell;
}

// A page row as UTF-8-free text: its code units, with trailing blanks cut.
inline std::u16string rowText(const Screen& s, uint32_t y)
{
    std::u16string text;
    for (uint32_t x = 0; x < s.pageW; ++x)
        text.push_back(cellAt(s, x, y).ch);
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
    return text;
}

inline std::vector<std::u16string> pageText(const Screen& s)
{
    std::vector<std::u16string> rows;
    for (uint32_t y = 0; y < s.pageH; ++y)
        rows.push_back(rowText(s, y));
    return rows;
}

inline void feed(Terminal& t, const std::u16string& units)
{
    t.decodedQueue.append(units.data(), units.size());
    feedParser(t);
}

// Takes what the terminal queued for the shell.
inline std::string takeReplies(Terminal& t)
{
    std::string bytes(reinterpret_cast<const char*>(t.writeQueue.data()), t.writeQueue.size());
    t.writeQueue.clear();
    return bytes;
}

// A 20 by 5 terminal unless a test resizes it.
class ParserTest {
public:
    explicit ParserTest(uint32_t w = 20, uint32_t h = 5) { t.resizeScreens(w, h); }

    void feed(const std::u16string& units) { vorn::test::feed(t, units); }
    Screen& screen() { return *t.currentScreen; }
    std::u16string row(uint32_t y) { return rowText(screen(), y); }
    std::string replies() { return takeReplies(t); }

    Terminal t;
};

} // namespace vorn::test
