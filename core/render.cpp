#include "core/render.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/terminal.h"

namespace vorn {

namespace {

constexpr uint32_t kMaxCellPixels = 65536;

// A column at or beyond a Line's length reads as the blank cell (scrollback Lines keep the length
// they had when they left the page).
const Cell& cellAt(const Line* line, uint32_t column)
{
    if (!line || column >= lineLength(*line))
        return kBlankCell;
    return lineCells(*line)[column];
}

// Whether the first drawn Line lies strictly inside a multi-line selection, so that the view
// starts selected: walk from the selection's first Line towards its last.
bool startsSelected(const Screen& screen, const Line* first)
{
    const Line* top = screen.sel_topLine;
    const Line* bottom = screen.sel_btmLine;
    if (!top || !bottom || top == bottom || !first)
        return false;
    for (const Line* line = nextLine(screen, top); line; line = nextLine(screen, line)) {
        if (line == first)
            return true;
        if (line == bottom)
            break;
    }
    return false;
}

class RunBuilder {
public:
    RunBuilder(const Screen& screen, const RunGeometry& geometry, const ColourSet& colourSet, uint32_t flags,
               RunSink& sink, uint32_t capacity)
        : screen_(screen),
          geometry_(geometry),
          colourSet_(colourSet),
          flags_(flags),
          sink_(sink),
          text_(std::max<uint32_t>(capacity, 2 * kMaxClusterLength)),
          advances_(std::max<uint32_t>(capacity, 2 * kMaxClusterLength))
    {
        run_.colours = chooseRunColours(colourSet, 0, kDefaultColour, kDefaultColour, flags);
        run_.text = text_.data();
        run_.advances = advances_.data();
    }

    void startRow(uint32_t row, int32_t top, int32_t bottom, int32_t x)
    {
        run_.row = row;
        run_.top = top;
        run_.bottom = bottom;
        run_.x = run_.right = x;
        run_.count = 0;
    }

    void addCell(const Screen& screen, const Cell& cell, uint16_t key)
    {
        CellColour fg, bg;
        Underline underline;
        CellColour underlineColour = kDefaultColour;
        if (cell.attr & ATTR_EXT) {
            const Style& style = screen.styles.at(uint32_t(cell.fg) << 8 | cell.bg);
            fg = (cell.attr & ATTR_FG) ? style.fg : run_.fg;
            bg = (cell.attr & ATTR_BG) ? style.bg : run_.bg;
            underline = style.underline;
            underlineColour = style.underlineColour;
        } else {
            fg = (cell.attr & ATTR_FG) ? indexedColour(cell.fg) : run_.fg;
            bg = (cell.attr & ATTR_BG) ? indexedColour(cell.bg) : run_.bg;
            underline = (cell.attr & ATTR_UNDERLINE) ? Underline::single : Underline::none;
        }
        if (key != run_.key || fg != run_.fg || bg != run_.bg || underline != run_.underline
            || underlineColour != run_.underlineColour)
            startRun(key, fg, bg, underline, underlineColour);
        const int32_t cellWidth = static_cast<int32_t>(geometry_.cellWidth);
        if (cell.ch >= 0x10000) {
            addCluster(cell, key);
            return;
        }
        if (cell.ch <= 0x20 && run_.right > run_.x && run_.count > 0) {
            // Blanks fold into the advance of the glyph before them instead of being drawn.
            advances_[run_.count - 1] += cellWidth;
            run_.right += cellWidth;
            return;
        }
        if (run_.count >= text_.size())
            return; // cannot happen: a glyph takes at least one column
        // Positions follow from the accumulated advances: for consistent pairs that is the cell grid,
        // while a left half whose right half was overwritten pushes the rest of its row one cell on.
        int32_t advance = (cell.attr & 0xFF) >= ATTR_WIDE ? 2 * cellWidth : cellWidth;
        // A blank that opens a run is drawn as a space, so that the run's background starts with it.
        text_[run_.count] = cell.ch < 0x20 ? u' ' : static_cast<char16_t>(cell.ch);
        advances_[run_.count] = advance;
        ++run_.count;
        run_.right += advance;
        if ((key & RUN_CURSOR) && (flags_ & RENDER_CURSOR_VISIBLE) && (flags_ & RENDER_CURSOR_SHAPES))
            markCursor();
    }

    // Hands the current run over when it has any width; it stays the current run.
    void flush()
    {
        if (run_.right > run_.x && run_.count > 0)
            sink_.drawRun(run_);
    }

private:
    // A cell of several code units, as a run of its own between the runs around it.
    void addCluster(const Cell& cell, uint16_t key)
    {
        flush();
        run_.x = run_.right;
        units_.clear();
        cellText(screen_, cell, units_);
        const int32_t cellWidth = static_cast<int32_t>(geometry_.cellWidth);
        const int32_t advance = (cell.attr & 0xFF) >= ATTR_WIDE ? 2 * cellWidth : cellWidth;
        const uint32_t count = std::min<uint32_t>(uint32_t(units_.size()), uint32_t(text_.size()));
        for (uint32_t i = 0; i < count; ++i) {
            text_[i] = units_[i];
            advances_[i] = i == 0 ? advance : 0;
        }
        run_.count = count;
        run_.right += advance;
        run_.cluster = true;
        if ((key & RUN_CURSOR) && (flags_ & RENDER_CURSOR_VISIBLE) && (flags_ & RENDER_CURSOR_SHAPES))
            markCursor();
        flush();
        run_.x = run_.right;
        run_.count = 0;
        run_.cluster = false;
        run_.cursorMark = false;
    }

    void startRun(uint16_t key, CellColour fg, CellColour bg, Underline underline, CellColour underlineColour)
    {
        flush();
        run_.x = run_.right;
        run_.count = 0;
        run_.key = key;
        run_.fg = fg;
        run_.bg = bg;
        run_.underline = underline;
        run_.underlineColour = underlineColour;
        run_.colours = chooseRunColours(colourSet_, key, fg, bg, flags_);
        // The font draws a single underline in the text's colour; any other is drawn as lines.
        run_.drawnUnderline =
            underline != Underline::none && (underline != Underline::single || underlineColour != kDefaultColour);
        run_.lineColour = resolveColour(colourSet_, underlineColour, run_.colours.text);
        run_.font = runFont(run_.drawnUnderline ? uint16_t(key & ~ATTR_UNDERLINE) : key);
        run_.cursorMark = false;
    }

    // The cursor run is the cursor's glyph alone (its key differs from both neighbours'): the mark
    // spans the glyph's advance, one cell or two, over the character's height.
    void markCursor()
    {
        const int32_t height = static_cast<int32_t>(geometry_.cellHeight);
        const int32_t width = static_cast<int32_t>(geometry_.cellWidth);
        run_.cursorMark = true;
        run_.markColour = (flags_ & RENDER_IME_OPEN) ? colourSet_.cursorImeColor : colourSet_.cursorColor;
        run_.markTop = run_.top;
        run_.markBottom = run_.top + height;
        if (flags_ & RENDER_CURSOR_BAR) {
            // A right half in column 0 is drawn from one cell left of the row: the bar stays in view.
            run_.markLeft = run_.x < 0 ? 0 : run_.x;
            run_.markRight = run_.markLeft + std::min(width, std::max(2, width / 8));
        } else {
            run_.markLeft = run_.x;
            run_.markRight = run_.right;
            run_.markTop = run_.markBottom - std::min(height, std::max(2, height / 8));
        }
    }

    const Screen& screen_;
    const RunGeometry& geometry_;
    const ColourSet& colourSet_;
    uint32_t flags_;
    RunSink& sink_;
    std::vector<char16_t> text_;
    std::vector<int32_t> advances_;
    std::u16string units_;
    Run run_;
};

// Whether the cell at page row r, column x is part of the link under the pointer (Ctrl held).
bool hovered(const Screen& screen, const Cell& cell, uint32_t r, uint32_t x)
{
    if (screen.hoverLink)
        return (cell.attr & ATTR_EXT) && screen.styles.at(uint32_t(cell.fg) << 8 | cell.bg).link == screen.hoverLink;
    if (r < screen.hoverFromY || r > screen.hoverToY)
        return false;
    return (r > screen.hoverFromY || x >= screen.hoverFromX) && (r < screen.hoverToY || x < screen.hoverToX);
}

void buildRunsUnchecked(const Screen& screen, const RunGeometry& geometry, const ColourSet& colourSet, uint32_t flags,
                        RunSink& sink)
{
    const uint32_t pageW = screen.pageW;
    const int32_t cellWidth = static_cast<int32_t>(geometry.cellWidth);
    const int64_t pitch = static_cast<int64_t>(geometry.cellHeight) + geometry.lineSpace;
    const int64_t firstTop = geometry.lineSpace / 2;

    uint32_t cursorCol = screen.curX;
    const Line* cursorLine = screen.curLine;
    if (cursorCol > 0 && (cellAt(cursorLine, cursorCol).attr & ATTR_WIDE_RIGHT))
        --cursorCol;

    RunBuilder builder(screen, geometry, colourSet, flags, sink, pageW);
    const bool hovering = screen.hoverLink || screen.hoverUrl;
    const Line* line = screen.lineAt(screen.pageTop);
    bool inSel = startsSelected(screen, line);

    for (uint32_t r = 0; r < screen.pageH; ++r) {
        const int64_t top = firstTop + static_cast<int64_t>(r) * pitch;
        const bool leadingRightHalf = cellAt(line, 0).attr & ATTR_WIDE_RIGHT;
        builder.startRow(r, static_cast<int32_t>(top), static_cast<int32_t>(top + pitch),
                         leadingRightHalf ? -cellWidth : 0);
        const bool isTop = line && line == screen.sel_topLine;
        const bool isBottom = line && line == screen.sel_btmLine;
        const bool isCursorLine = line && line == cursorLine;

        for (uint32_t j = 0; j < pageW; ++j) {
            if (inSel && isBottom && j == screen.sel_btmX)
                inSel = false;
            if (!inSel && isTop && j == screen.sel_topX)
                inSel = true;
            const Cell& cell = cellAt(line, j);
            if (j > 0 && (cell.attr & ATTR_WIDE_RIGHT))
                continue; // its left half was drawn two cells wide
            uint16_t key = cell.attr & kRunAttrBits;
            if (inSel)
                key |= RUN_SELECTED;
            if (isCursorLine && j == cursorCol)
                key |= RUN_CURSOR;
            if (hovering && hovered(screen, cell, r, j))
                key |= ATTR_UNDERLINE;
            builder.addCell(screen, cell, key);
        }
        builder.flush();

        if (inSel && isBottom)
            inSel = false;
        if (!inSel && isTop && screen.sel_topX == pageW)
            inSel = true;
        if (line)
            line = nextLine(screen, line);
    }
}

} // namespace

uint32_t renderFlags(const Terminal& t, bool imeOpen)
{
    uint32_t flags = imeOpen ? RENDER_IME_OPEN : 0;
    if (t.modes & MODE_CURSOR_VISIBLE)
        flags |= RENDER_CURSOR_VISIBLE;
    if (t.modes & MODE_REVERSE_VIDEO)
        flags |= RENDER_REVERSE_VIDEO;
    if (t.cursorShape == CursorShape::underline)
        flags |= RENDER_CURSOR_UNDERLINE;
    else if (t.cursorShape == CursorShape::bar)
        flags |= RENDER_CURSOR_BAR;
    return flags;
}

RunFont runFont(uint16_t key)
{
    unsigned font =
        ((key & ATTR_BOLD) ? 1u : 0u) | ((key & ATTR_UNDERLINE) ? 2u : 0u) | ((key & ATTR_ITALIC) ? 4u : 0u);
    return RunFont(font);
}

namespace {

int32_t floorMod(int32_t a, int32_t m)
{
    int32_t r = a % m;
    return r < 0 ? r + m : r;
}

} // namespace

void runDecorations(const Run& run, uint32_t cellHeight, std::vector<DecorationRect>& out)
{
    const int32_t h = static_cast<int32_t>(std::min<uint32_t>(cellHeight, 4096));
    const int32_t t = std::max(1, h / 14);
    const int32_t left = run.x, right = run.right;
    if (right <= left)
        return;
    if (run.key & ATTR_STRIKE) {
        const int32_t y = run.top + h / 2 - t / 2;
        out.push_back({left, y, right, y + t, run.colours.text});
    }
    if (!run.drawnUnderline)
        return;
    const Colour c = run.lineColour;
    const int32_t foot = run.top + h; // just below the glyph's cell
    switch (run.underline) {
    case Underline::none:
        break;
    case Underline::single:
        out.push_back({left, foot - 2 * t, right, foot - t, c});
        break;
    case Underline::doubled:
        out.push_back({left, foot - 3 * t, right, foot - 2 * t, c});
        out.push_back({left, foot - t, right, foot, c});
        break;
    case Underline::curly: {
        // A triangle wave 2t high and 4t + 2 long: columns rise, then fall, one pixel at a time.
        const int32_t amplitude = t + 1;
        const int32_t period = 2 * amplitude * 2;
        const int32_t base = foot - t - amplitude;
        for (int32_t x = left; x < right; ++x) {
            int32_t phase = floorMod(x, period);
            int32_t lift = phase < period / 2 ? phase : period - phase; // 0 .. 2 * amplitude
            int32_t y = base + amplitude - lift / 2;
            out.push_back({x, y, x + 1, y + t, c});
        }
        break;
    }
    case Underline::dotted:
    case Underline::dashed: {
        const int32_t on = run.underline == Underline::dotted ? t : 3 * t + 1;
        const int32_t period = run.underline == Underline::dotted ? 2 * t : on + 2 * t + 1;
        const int32_t y = foot - 2 * t;
        for (int32_t x = left - floorMod(left, period); x < right; x += period) {
            int32_t a = std::max(x, left), b = std::min(x + on, right);
            if (a < b)
                out.push_back({a, y, b, y + t, c});
        }
        break;
    }
    }
}

void buildRuns(const Screen& screen, const RunGeometry& geometry, const ColourSet& colourSet, uint32_t flags,
               RunSink& sink)
{
    // Positions are int32 pixels, as the GDI takes them: a cell no screen could show is narrowed so
    // that a row of double-width advances, even with every right half orphaned, stays within int32.
    RunGeometry bounded = geometry;
    if (bounded.cellWidth > kMaxCellPixels)
        bounded.cellWidth = kMaxCellPixels;
    try {
        buildRunsUnchecked(screen, bounded, colourSet, flags, sink);
    } catch (const std::bad_alloc&) {
        // Without room for the row arrays the frame is left undrawn; the next paint tries again.
    }
}

void RunRecord::clear()
{
    runs_.clear();
    starts_.clear();
    text_.clear();
    advances_.clear();
    top_ = INT32_MIN;
    bottom_ = INT32_MAX;
}

void RunRecord::limitRows(int32_t top, int32_t bottom)
{
    top_ = top;
    bottom_ = bottom;
}

void RunRecord::drawRun(const Run& run)
{
    if (run.bottom <= top_ || run.top >= bottom_)
        return;
    starts_.push_back(text_.size());
    text_.insert(text_.end(), run.text, run.text + run.count);
    advances_.insert(advances_.end(), run.advances, run.advances + run.count);
    runs_.push_back(run);
}

void RunRecord::replay(RunSink& sink) const
{
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run run = runs_[i];
        run.text = text_.data() + starts_[i];
        run.advances = advances_.data() + starts_[i];
        sink.drawRun(run);
    }
}

} // namespace vorn
