#include "core/support/screen_check.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vorn::test {

namespace {

int64_t indexIn(const Screen& s, const Line* line)
{
    int64_t i = 0;
    for (const Line* l = s.lines.first; l; l = l->next, ++i)
        if (l == line)
            return i;
    return -1;
}

} // namespace

::testing::AssertionResult screenIsSound(const Screen& s)
{
    std::ostringstream err;

    // The list: links both ways and the count.
    uint32_t count = 0;
    const Line* prev = nullptr;
    for (const Line* l = s.lines.first; l; l = l->next) {
        if (l->prev != prev) {
            err << "broken prev link at index " << count << "; ";
            break;
        }
        prev = l;
        if (++count > s.lines.count + 1)
            break;
    }
    if (prev != s.lines.last)
        err << "last is not the end of the list; ";
    if (count != s.lines.count)
        err << "count " << s.lines.count << " but " << count << " Lines linked; ";
    if (s.nbLines() < s.pageH)
        err << "nbLines < pageH; ";
    else if (s.pageTop > s.nbLines() - s.pageH)
        err << "pageTop " << s.pageTop << " past the page; ";
    if (uint64_t(s.nbLines()) > uint64_t(s.pageH) + s.saveLines)
        err << "nbLines " << s.nbLines() << " beyond pageH + saveLines; ";

    if (s.curX >= s.pageW || s.curY >= s.pageH)
        err << "cursor " << s.curX << "," << s.curY << " off the page; ";
    if (s.nbLines() >= s.pageH && indexIn(s, s.curLine) != int64_t(s.nbLines()) - s.pageH + s.curY)
        err << "curLine is not page row curY; ";

    if (s.region_btm != 0 && !(s.region_top < s.region_btm && s.region_btm < s.pageH))
        err << "region " << s.region_top << "-" << s.region_btm << " invalid; ";
    if (s.region_btm != 0 && s.region_top == 0 && s.region_btm == s.pageH - 1)
        err << "whole page stored as a region; ";

    if (s.sel_topLine || s.sel_btmLine) {
        int64_t top = indexIn(s, s.sel_topLine), bottom = indexIn(s, s.sel_btmLine);
        if (top < 0 || bottom < 0)
            err << "selection end not in the list; ";
        else if (top > bottom)
            err << "selection ends out of order; ";
        if (s.sel_topX > s.pageW || s.sel_btmX > s.pageW)
            err << "selection column beyond pageW; ";
        if (s.sel_topLine == s.sel_btmLine && s.sel_topX >= s.sel_btmX)
            err << "empty one-line selection; ";
    } else if (s.sel_topX != 0 || s.sel_btmX != 0) {
        err << "no selection but columns set; ";
    }

    uint32_t index = 0;
    for (const Line* l = s.lines.first; l && index < count; l = l->next, ++index) {
        if (index >= s.nbLines() - s.pageH && lineLength(*l) != s.pageW)
            err << "page Line " << index << " has " << lineLength(*l) << " cells; ";
        for (const Cell& c : l->cells)
            if (c.attr & ~0xFFu) {
                err << "stored cell with attribute " << c.attr << "; ";
                break;
            }
    }

    std::string dump = dumpText(s);
    if (dump.find("ERR:") != std::string::npos)
        err << "dumpScreen reports: " << dump;

    if (err.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << err.str();
}

std::string dumpText(const Screen& s)
{
    char* buf = nullptr;
    size_t size = 0;
    std::FILE* f = open_memstream(&buf, &size);
    if (!f)
        return "<no memory stream>";
    s.dumpScreen(f);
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
