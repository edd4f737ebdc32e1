// Construction, the list of Lines and the rules that every change of that list follows.

#include "core/screen.h"

#include <algorithm>

namespace vorn {

namespace {

// Removed Lines kept for reuse, so that scrolling a full page does not allocate.
constexpr size_t kSpareLines = 16;

// The widest page row of blanks, copied whole where a Line is blanked: one block copy instead of
// a store per cell.
const Cell* blankRow()
{
    static const std::vector<Cell> row(kMaxPageColumns, kBlankCell);
    return row.data();
}

} // namespace

Screen::Screen()
{
    Line* line = new Line;
    line->cells.assign(1, kBlankCell);
    linkBefore(line, nullptr);
    curLine = line;
    damage_.assign(pageH, 0);
}

Screen::~Screen()
{
    for (Line* line = lines.first; line;) {
        Line* next = line->next;
        delete line;
        line = next;
    }
    for (Line* line : spare_)
        delete line;
}

Line* Screen::lineAt(uint32_t index) { return const_cast<Line*>(static_cast<const Screen*>(this)->lineAt(index)); }

const Line* Screen::lineAt(uint32_t index) const
{
    if (index >= lines.count)
        return nullptr;
    if (index < lines.count / 2) {
        const Line* line = lines.first;
        for (uint32_t i = 0; i < index; ++i)
            line = line->next;
        return line;
    }
    const Line* line = lines.last;
    for (uint32_t i = lines.count - 1; i > index; --i)
        line = line->prev;
    return line;
}

Line* Screen::pageLine(uint32_t y) { return const_cast<Line*>(static_cast<const Screen*>(this)->pageLine(y)); }

const Line* Screen::pageLine(uint32_t y) const
{
    // A page row beyond the list (only while an invariant is broken) is no Line rather than a
    // wrapped-around index.
    if (lines.count < pageH || y >= pageH)
        return nullptr;
    return lineAt(lines.count - pageH + y);
}

int64_t Screen::indexOf(const Line* line) const
{
    if (!line)
        return -1;
    int64_t index = 0;
    for (const Line* l = lines.first; l; l = l->next, ++index)
        if (l == line)
            return index;
    return -2;
}

void Screen::applySaveLines()
{
    while (uint64_t(lines.count) > uint64_t(pageH) + saveLines)
        removeLine(lines.first);
    pageTop = std::min(pageTop, lines.count - pageH);
    markAll();
}

bool Screen::setViewTop(int64_t top)
{
    const uint32_t clamped = static_cast<uint32_t>(std::clamp<int64_t>(top, 0, bottomTop()));
    if (clamped == pageTop)
        return false;
    pageTop = clamped;
    markAll();
    return true;
}

void Screen::markRows(uint32_t from, uint32_t to)
{
    to = std::min<uint32_t>(to, static_cast<uint32_t>(damage_.size()));
    for (uint32_t y = from; y < to; ++y)
        damage_[y] = 1;
}

bool Screen::takeDamage(std::vector<uint8_t>& rows)
{
    rows.assign(pageH, damageAll_ ? 1 : 0);
    bool any = damageAll_;
    if (!damageAll_) {
        // Page row y is view row y + shift; rows that fall below the view are not shown.
        const uint64_t shift = uint64_t(bottomTop()) - std::min(pageTop, bottomTop());
        for (uint32_t y = 0; y < damage_.size(); ++y) {
            if (damage_[y] && y + shift < pageH) {
                rows[y + shift] = 1;
                any = true;
            }
        }
    }
    damageAll_ = false;
    std::fill(damage_.begin(), damage_.end(), 0);
    return any;
}

void Screen::addBottomLine()
{
    if (uint64_t(lines.count) <= uint64_t(saveLines) + pageH)
        ++pageTop;
    else
        removeLine(lines.first);
}

void Screen::blankLine(Line* line)
{
    line->marks = LineMarks{};
    if (pageW > kMaxPageColumns) {
        line->cells.assign(pageW, kBlankCell);
        return;
    }
    const Cell* row = blankRow();
    line->cells.assign(row, row + pageW);
}

void Screen::fitLine(Line* line, uint32_t w) { line->cells.resize(w, kBlankCell); }

Line* Screen::takeLine()
{
    Line* line;
    if (spare_.empty()) {
        line = new Line;
    } else {
        line = spare_.back();
        spare_.pop_back();
    }
    blankLine(line);
    return line;
}

void Screen::unlinkLine(Line* line)
{
    if (line == curLine)
        wrapPending = false;
    if (line == sel_topLine || line == sel_btmLine)
        clearSelection();
    (line->prev ? line->prev->next : lines.first) = line->next;
    (line->next ? line->next->prev : lines.last) = line->prev;
    line->prev = line->next = nullptr;
    --lines.count;
}

void Screen::removeLine(Line* line)
{
    unlinkLine(line);
    if (spare_.size() < kSpareLines) {
        spare_.push_back(line);
    } else {
        delete line;
    }
}

void Screen::linkAfter(Line* line, Line* after)
{
    line->prev = after;
    line->next = after ? after->next : lines.first;
    (line->next ? line->next->prev : lines.last) = line;
    (after ? after->next : lines.first) = line;
    ++lines.count;
}

void Screen::linkBefore(Line* line, Line* before)
{
    line->next = before;
    line->prev = before ? before->prev : lines.last;
    (line->prev ? line->prev->next : lines.first) = line;
    (before ? before->prev : lines.last) = line;
    ++lines.count;
}

} // namespace vorn
