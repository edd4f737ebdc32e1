// Prompt marks: setting them from OSC 133 and walking the Lines by them.

#include "core/screen_marks.h"

#include <algorithm>

namespace vorn {

namespace {

uint16_t column(uint32_t x) { return uint16_t(std::min<uint32_t>(x, UINT16_MAX)); }

// Where the next character would go: after the last column when a wrap is pending.
uint32_t cursorColumn(const Screen& s) { return s.wrapPending ? s.curX + 1 : s.curX; }

} // namespace

void markPrompt(Screen& s, std::u16string_view text)
{
    if (text.empty() || !s.curLine || (text.size() > 1 && text[1] != ';'))
        return;
    LineMarks& marks = s.curLine->marks;
    switch (text[0]) {
    case 'A':
        marks.bits |= MARK_PROMPT;
        break;
    case 'B':
        marks.bits |= MARK_COMMAND;
        break;
    case 'C':
        marks.bits |= MARK_OUTPUT;
        marks.outputX = column(cursorColumn(s));
        break;
    case 'D': {
        marks.bits = uint8_t((marks.bits | MARK_END) & ~MARK_STATUS);
        marks.endX = column(cursorColumn(s));
        uint32_t status = 0;
        size_t i = 2;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            status = std::min<uint32_t>(status * 10u + uint32_t(text[i] - '0'), 255);
        if (i > 2) {
            marks.bits |= MARK_STATUS;
            marks.status = uint8_t(status);
        }
        break;
    }
    default:
        break;
    }
}

void clearMarks(Screen& s)
{
    for (Line* line = s.lines.first; line; line = line->next)
        line->marks = LineMarks{};
}

bool hasPromptMarks(const Screen& s)
{
    for (const Line* line = s.lines.first; line; line = line->next)
        if (line->marks.bits & MARK_PROMPT)
            return true;
    return false;
}

int64_t promptBefore(const Screen& s, uint32_t index)
{
    const Line* line;
    if (index >= s.nbLines()) {
        index = s.nbLines();
        line = s.lines.last;
    } else {
        line = s.lineAt(index)->prev;
    }
    for (; line; line = line->prev) {
        --index;
        if (line->marks.bits & MARK_PROMPT)
            return index;
    }
    return -1;
}

int64_t promptAfter(const Screen& s, uint32_t index)
{
    const Line* line = s.lineAt(index);
    if (!line)
        return -1;
    for (line = line->next; line; line = line->next) {
        ++index;
        if (line->marks.bits & MARK_PROMPT)
            return index;
    }
    return -1;
}

bool outputOf(const Screen& s, uint32_t prompt, TextRange& range)
{
    const Line* line = s.lineAt(prompt);
    if (!line)
        return false;
    // The start: the first C mark from the prompt's Line on, before the next prompt's Line (a C
    // on that Line still belongs to this command: it comes before the next prompt is written).
    uint32_t index = prompt;
    const Line* start = line;
    bool found = false;
    for (; start; start = start->next, ++index) {
        if (start->marks.bits & MARK_OUTPUT) {
            found = true;
            break;
        }
        if (start != line && (start->marks.bits & MARK_PROMPT))
            break;
    }
    TextRange r;
    if (found) {
        r.top = index;
        r.topX = start->marks.outputX;
    } else {
        start = line->next;
        r.top = prompt + 1;
        r.topX = 0;
        if (!start)
            return false;
    }
    // The end: a D mark at or after the start, else the next prompt, else the cursor.
    uint32_t endLine = 0, endX = 0;
    bool ended = false;
    index = r.top;
    for (const Line* l = start; l; l = l->next, ++index) {
        if ((l->marks.bits & MARK_END) && (l != start || l->marks.endX >= r.topX)) {
            endLine = index;
            endX = l->marks.endX;
            ended = true;
            break;
        }
        if ((l->marks.bits & MARK_PROMPT) && l != line) {
            endLine = index;
            endX = 0;
            ended = true;
            break;
        }
    }
    if (!ended) {
        endLine = s.nbLines() - s.pageH + s.curY;
        endX = cursorColumn(s);
    }
    if (endX == 0) {
        // Ending at the start of a row: the output is the rows before it, whole.
        if (endLine == 0)
            return false;
        --endLine;
        endX = s.pageW;
    }
    r.bottom = endLine;
    r.btmX = std::min(endX, s.pageW);
    r.topX = std::min(r.topX, s.pageW);
    if (r.bottom < r.top || (r.bottom == r.top && r.btmX <= r.topX))
        return false;
    range = r;
    return true;
}

bool viewPreviousPrompt(Screen& s)
{
    const int64_t p = promptBefore(s, s.pageTop);
    if (p < 0)
        return false;
    s.setViewTop(p);
    return true;
}

bool viewNextPrompt(Screen& s)
{
    const int64_t p = promptAfter(s, s.pageTop);
    return s.setViewTop(p < 0 ? int64_t(s.bottomTop()) : p);
}

bool selectOutput(Screen& s)
{
    const int64_t p = promptBefore(s, s.pageTop + 1);
    TextRange range;
    if (p < 0 || !outputOf(s, uint32_t(p), range))
        return false;
    s.selectRange(range);
    return true;
}

} // namespace vorn
