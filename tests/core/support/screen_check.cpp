/*
 * Drives a Screen through its own methods to set up a test, and turns its state into strings that
 * a failed comparison can print. The filling side works at the cursor: labelRows places it and
 * then calls write. On the reading side, listText walks the whole linked list while pageRows asks
 * for page rows only, and both hand each Line to textOf, which ends in readable.
 */
#include "core/support/screen_check.h"

#include "core/screen_check.h"

#include <cstdio>
#include <cstdlib>

namespace vorn::test {

::testing::AssertionResult screenIsSound(const Screen& s)
{
    std::vector<ScreenFault> faults;
    if (checkScreen(s, &faults))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faultText(faults);
}

std::string dumpText(const Screen& s)
{
    char* buf = nullptr;
    size_t size = 0;
    std::FILE* f = open_memstream(&buf, &size);
    if (!f)
        return "<no memory stream>";
    s.dumpScreen(f);
    // The stream sets buf and size only when it is flushed or closed, so the close has to come
    // before they are read. The buffer then belongs to the caller, who frees it.
    std::fclose(f);
    std::string text(buf, size);
    std::free(buf);
    return text;
}

void shape(Screen& s, uint32_t w, uint32_t h, uint32_t saveLines)
{
    s.saveLines = saveLines;
    s.applySaveLines();
    s.resize(w, h);
}

void write(Screen& s, const std::u16string& text)
{
    for (char16_t ch : text)
        s.writeChar(ch, s.curAttr);
}

std::string readable(const std::u16string& units)
{
    std::string text;
    for (char16_t u : units) {
        if (u >= 0x20 && u < 0x7F) {
            text.push_back(static_cast<char>(u));
        } else {
            // Four hex digits hold any char16_t, so U+3042 becomes "<3042>": six characters and
            // the terminator, within the eight.
            char buf[8];
            std::snprintf(buf, sizeof buf, "<%04x>", static_cast<unsigned>(u));
            text += buf;
        }
    }
    return text;
}

std::string textOf(const Line* line)
{
    if (!line)
        return "<none>";
    std::u16string text;
    for (const Cell& c : line->cells)
        text.push_back(static_cast<char16_t>(c.ch));
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
    return readable(text);
}

std::vector<std::string> listText(const Screen& s)
{
    std::vector<std::string> rows;
    for (const Line* l = s.lines.first; l; l = l->next)
        rows.push_back(textOf(l));
    return rows;
}

std::vector<std::string> pageRows(const Screen& s)
{
    std::vector<std::string> rows;
    for (uint32_t y = 0; y < s.pageH; ++y)
        rows.push_back(textOf(s.pageLine(y)));
    return rows;
}

void labelRows(Screen& s)
{
    for (uint32_t y = 0; y < s.pageH; ++y) {
        s.setRow(y);
        s.setCol(0);
        std::string label = "r" + std::to_string(y);
        write(s, std::u16string(label.begin(), label.end()));
    }
    s.setRow(0);
    s.setCol(0);
}

} // namespace vorn::test
