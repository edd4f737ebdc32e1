// Text search over a Screen's Lines. Each cell is a possible start; a quick test of its character
// against the first wanted one rules out nearly all of them, and a match is then followed cell by
// cell, on into the next row while auto-wrap joined the two. A plain ASCII cell is compared
// directly; any other goes through the code points it shows.

#include "core/screen_search.h"

#include <algorithm>

#include "core/casefold.h"

namespace vorn {

namespace {

// The code points a cell shows. A right half shows none: its character belongs to the left half.
template <typename F>
void forEachCodePoint(const Screen& screen, const Cell& cell, F&& f)
{
    if (cell.attr & ATTR_WIDE_RIGHT)
        return;
    if (cell.ch < kClusterBase) {
        f(char32_t(cell.ch));
        return;
    }
    char32_t cps[kMaxClusterLength];
    const size_t n = clusterOf(screen, cell, cps);
    for (size_t i = 0; i < n; ++i)
        f(cps[i]);
}

std::u32string codePointsOf(std::u16string_view text, bool fold)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        out.push_back(fold ? foldCase(c) : c);
    }
    return out;
}

class Matcher {
public:
    Matcher(const Screen& s, const SearchRequest& request)
        : s_(s), fold_(!request.matchCase), want_(codePointsOf(request.text, fold_))
    {
        if (want_.empty())
            return;
        // The characters that can start a match in a plain ASCII cell: the first wanted one, and
        // its capital when case does not count. Folding keeps ASCII within ASCII, so a first
        // character beyond it can only come from a cell beyond it.
        const char32_t first = want_[0];
        first_ = first < 0x80 ? first : kNone;
        firstOther_ = fold_ && first >= 'a' && first <= 'z' ? first - 0x20 : first_;
        // foldCase moves a capital by 0x20, 0x50 or 1, or Y with diaeresis to 0xFF.
        firstHasCapital_ = fold_
                           && (first == 0xFF || foldCase(first - 0x20) == first || foldCase(first - 0x50) == first
                               || foldCase(first - 1) == first);
    }

    bool empty() const { return want_.empty(); }

    // Whether the cell can start a match, by its character alone (a cell beyond the code points
    // holds several, and is left to matchAt).
    bool mayStart(const Cell& cell) const
    {
        const char32_t c = cell.ch;
        if (c < 0x80)
            return c == first_ || c == firstOther_;
        return c == want_[0] || c > 0x10FFFF || (firstHasCapital_ && foldCase(c) == want_[0]);
    }

    // Whether a match starts at column x of line (list index index); range is its extent.
    bool matchAt(const Line* line, uint32_t index, uint32_t x, TextRange& range) const
    {
        if (cellOf(*line, x).attr & ATTR_WIDE_RIGHT)
            return false;
        range.top = index;
        range.topX = x;
        size_t k = 0;
        for (;;) {
            const uint32_t n = lineLength(*line);
            const Cell* cells = lineCells(*line);
            for (; x < n; ++x) {
                const Cell& cell = cells[x];
                if (cell.attr & ATTR_WIDE_RIGHT)
                    continue;
                if (cell.ch < 0x80) {
                    char32_t c = cell.ch;
                    if (fold_ && c >= 'A' && c <= 'Z')
                        c += 0x20;
                    if (c != want_[k])
                        return false;
                    ++k;
                } else if (!matchCell(cell, k)) {
                    return false;
                }
                if (k == want_.size()) {
                    range.bottom = index;
                    range.btmX = (cell.attr & ATTR_WIDE) ? std::min(x + 2, n) : x + 1;
                    return true;
                }
            }
            if (!line->next || !lineJoinsNext(*line, s_.pageW))
                return false;
            line = line->next;
            ++index;
            x = 0;
        }
    }

private:
    static constexpr char32_t kNone = 0xFFFFFFFF;

    // Compares the cell's code points with the wanted ones from k on, and moves k past them; a
    // match must not end inside the cell.
    bool matchCell(const Cell& cell, size_t& k) const
    {
        bool same = true;
        forEachCodePoint(s_, cell, [&](char32_t c) {
            if (!same)
                return;
            if (k >= want_.size() || (fold_ ? foldCase(c) : c) != want_[k]) {
                same = false;
                return;
            }
            ++k;
        });
        return same;
    }

    const Screen& s_;
    bool fold_;
    std::u32string want_;
    char32_t first_ = kNone;
    char32_t firstOther_ = kNone;
    bool firstHasCapital_ = false;
};

} // namespace

bool findText(const Screen& s, const SearchRequest& request, uint32_t fromLine, uint32_t fromX, TextRange& match)
{
    const Matcher m(s, request);
    if (m.empty() || s.nbLines() == 0)
        return false;
    TextRange r;
    if (request.up) {
        uint32_t index = fromLine;
        const Line* line;
        if (fromLine >= s.nbLines()) {
            index = s.nbLines() - 1;
            line = s.lines.last;
            fromX = UINT32_MAX;
        } else {
            line = s.lineAt(fromLine);
        }
        for (uint32_t limit = fromX; line; line = line->prev, --index, limit = UINT32_MAX) {
            const Cell* cells = lineCells(*line);
            for (uint32_t x = std::min(limit, lineLength(*line)); x-- > 0;) {
                if (m.mayStart(cells[x]) && m.matchAt(line, index, x, r)) {
                    match = r;
                    return true;
                }
            }
        }
        return false;
    }
    uint32_t index = fromLine;
    for (const Line* line = s.lineAt(fromLine); line; line = line->next, ++index, fromX = 0) {
        const Cell* cells = lineCells(*line);
        const uint32_t n = lineLength(*line);
        for (uint32_t x = fromX; x < n; ++x) {
            if (m.mayStart(cells[x]) && m.matchAt(line, index, x, r)) {
                match = r;
                return true;
            }
        }
    }
    return false;
}

uint32_t viewTopShowing(const Screen& s, uint32_t top, uint32_t bottom)
{
    const uint32_t h = s.pageH;
    if (top >= s.pageTop && bottom < uint64_t(s.pageTop) + h)
        return s.pageTop;
    const uint32_t rows = bottom - top + 1;
    const uint32_t context = rows >= h ? 0 : std::min(kSearchContextRows, (h - rows) / 2);
    int64_t wanted;
    if (top < s.pageTop || rows > h)
        wanted = int64_t(top) - context;
    else
        wanted = int64_t(bottom) + 1 + context - h;
    return uint32_t(std::clamp<int64_t>(wanted, 0, s.bottomTop()));
}

bool findNext(Screen& s, const SearchRequest& request)
{
    uint32_t fromLine;
    uint32_t fromX;
    if (s.hasSelection()) {
        fromLine = uint32_t(s.indexOf(s.sel_topLine));
        fromX = request.up ? s.sel_topX : s.sel_topX + 1;
    } else if (request.up) {
        fromLine = s.pageTop + s.pageH;
        fromX = 0;
    } else {
        fromLine = s.pageTop;
        fromX = 0;
    }
    TextRange m;
    if (!findText(s, request, fromLine, fromX, m))
        return false;
    s.selectRange(m);
    s.setViewTop(viewTopShowing(s, m.top, m.bottom));
    return true;
}

} // namespace vorn
