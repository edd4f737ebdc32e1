#pragma once
// Cells, lines and screens: what a terminal shows and remembers. One Screen keeps its scrollback
// and its page in a single list of Lines, oldest first; the page is the last pageH of them and the
// view starts at list index pageTop. Every operation below clamps what it is given and never fails.
// The caller holds the session's lock.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cluster.h"
#include "core/directstyles.h"
#include "core/style.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorn {

constexpr uint16_t ATTR_BOLD = 0x01;
constexpr uint16_t ATTR_UNDERLINE = 0x02;
constexpr uint16_t ATTR_BLINK = 0x04;
constexpr uint16_t ATTR_REVERSE = 0x08;
constexpr uint16_t ATTR_FG = 0x10;
constexpr uint16_t ATTR_BG = 0x20;
constexpr uint16_t ATTR_WIDE = 0x40;       // left half of a double-width character
constexpr uint16_t ATTR_WIDE_RIGHT = 0x80; // right half: same ch, neither drawn nor copied
constexpr uint16_t ATTR_ITALIC = 0x100;
constexpr uint16_t ATTR_DIM = 0x200;    // text colour halfway toward the background
constexpr uint16_t ATTR_STRIKE = 0x400; // a line through the middle of the glyph
// fg and bg together (fg the high byte) are an index into the Screen's StyleTable, which gives
// the colours, the underline's shape and colour and the link. ATTR_FG and ATTR_BG then still
// tell whether the style has a foreground and a background of its own, and ATTR_UNDERLINE
// whether it has any underline. A cell that needs none of that never has ATTR_EXT.
constexpr uint16_t ATTR_EXT = 0x800;
// The bits SGR gives the pen (curAttr); the others never occur there.
constexpr uint16_t kPenAttrBits = 0x3F | ATTR_ITALIC | ATTR_DIM | ATTR_STRIKE | ATTR_EXT;

// The renderer's run key only; never stored in a Cell.
constexpr uint16_t RUN_SELECTED = 0x4000;
constexpr uint16_t RUN_CURSOR = 0x8000;

struct Cell {
    uint32_t ch; // a code point, or kClusterBase + index of a cluster in the Screen's table
    uint16_t attr;
    uint8_t fg; // meaningful with ATTR_FG (without ATTR_EXT)
    uint8_t bg; // meaningful with ATTR_BG (without ATTR_EXT)
};

inline bool operator==(const Cell& a, const Cell& b)
{
    return a.ch == b.ch && a.attr == b.attr && a.fg == b.fg && a.bg == b.bg;
}
inline bool operator!=(const Cell& a, const Cell& b) { return !(a == b); }

// A printable ASCII character and the direct colour an SGR set just before it: a cell of rainbow
// text as it arrives.
struct DirectColourChar {
    CellColour colour;
    char16_t ch;
    // What the screen remembers of the colour's style, kept by the caller with the colour.
    DirectStyleMemo* memo;
};

// Every fill, erase, lengthening and new Line uses exactly this cell.
constexpr Cell kBlankCell{0x20, 0, 0, 0};

// Where the shell said its prompt, its command, the command's output and the command's end were
// written (OSC 133 A, B, C and D). A blanked or new Line has none.
constexpr uint8_t MARK_PROMPT = 0x01;
constexpr uint8_t MARK_COMMAND = 0x02;
constexpr uint8_t MARK_OUTPUT = 0x04; // the output starts at column outputX
constexpr uint8_t MARK_END = 0x08;    // the command ended at column endX
constexpr uint8_t MARK_STATUS = 0x10; // the end came with an exit status

struct LineMarks {
    uint8_t bits = 0;
    uint8_t status = 0; // exit status, with MARK_STATUS
    uint16_t outputX = 0;
    uint16_t endX = 0;
};

// An owned, contiguous array of cells, linked into its Screen's list. A column at or beyond
// cells.size() reads as kBlankCell (scrollback Lines keep the width they left the page with).
struct Line {
    std::vector<Cell> cells;
    Line* prev = nullptr;
    Line* next = nullptr;
    LineMarks marks;
};
// The marks fill what would otherwise be padding: a scrollback Line costs its cells and 48 bytes.
static_assert(sizeof(Line) <= 48, "a Line's own storage stays within 48 bytes");

// The doubly linked list of a Screen's Lines, oldest first.
struct LineList {
    Line* first = nullptr;
    Line* last = nullptr;
    uint32_t count = 0;
};

// A stretch of text by list indices: from column topX of Line top to column btmX (exclusive; pageW
// for the end of the row) of Line bottom.
struct TextRange {
    uint32_t top = 0;
    uint32_t topX = 0;
    uint32_t bottom = 0;
    uint32_t btmX = 0;
};

// A column value meaning "to the end of the line" for touchSelection.
constexpr uint32_t kWholeLine = UINT32_MAX;

// Largest page a resize accepts: far beyond any window, small enough to allocate.
constexpr uint32_t kMaxPageColumns = 4096;
constexpr uint32_t kMaxPageRows = 4096;

// Units of selectExtend.
constexpr uint32_t SELECT_CHAR = 0;
constexpr uint32_t SELECT_WORD = 1;
constexpr uint32_t SELECT_LINE = 2;

struct Screen {
    Screen();
    ~Screen();
    Screen(const Screen&) = delete; // Lines and references into them are owned here
    Screen& operator=(const Screen&) = delete;

    LineList lines;
    uint32_t curX = 0;
    uint32_t curY = 0;
    uint32_t savedX = 0;
    uint32_t savedY = 0;
    Line* curLine = nullptr; // the Line at page row curY
    uint32_t pageW = 1;
    uint32_t pageH = 1;
    uint32_t pageTop = 0;   // list index of the first displayed Line
    uint32_t saveLines = 0; // most scrollback Lines kept above the page
    uint16_t curAttr = 0;
    uint8_t curFg = 0;
    uint8_t curBg = 0;
    bool wrapPending = false;
    bool insertMode = false;
    // The link under the pointer while Ctrl is held, drawn underlined: every cell of hyperlink
    // hoverLink, or the page cells of a plain URL from column hoverFromX of row hoverFromY up to
    // (not including) column hoverToX of row hoverToY. The window sets and clears it.
    uint32_t hoverLink = 0;
    bool hoverUrl = false;
    uint32_t hoverFromX = 0, hoverFromY = 0, hoverToX = 0, hoverToY = 0;
    uint32_t region_top = 0;
    uint32_t region_btm = 0; // 0: no region
    Line* sel_topLine = nullptr;
    Line* sel_btmLine = nullptr;
    uint32_t sel_topX = 0;
    uint32_t sel_btmX = 0; // exclusive; pageW means to the end of the line
    uint32_t sel_anchorX = 0;
    uint32_t sel_anchorLine = 0;
    // The clusters the cells of this Screen name (ch >= kClusterBase).
    ClusterTable clusters;

    uint32_t nbLines() const { return lines.count; }
    bool hasRegion() const { return region_btm != 0; }
    bool hasSelection() const { return sel_topLine != nullptr; }

    // The Line at a list index, or null when index >= nbLines().
    Line* lineAt(uint32_t index);
    const Line* lineAt(uint32_t index) const;
    // The Line at page row y (null past the page).
    Line* pageLine(uint32_t y);
    const Line* pageLine(uint32_t y) const;
    // The list index of a Line; -1 for null, -2 when it is not in lines.
    int64_t indexOf(const Line* line) const;

    // Drops the oldest Lines beyond saveLines once saveLines has been set.
    void applySaveLines();

    // The view. bottomTop() is the pageTop that shows the page; setViewTop clamps top to
    // 0..bottomTop() and reports whether the view moved (which marks every row changed).
    uint32_t bottomTop() const { return lines.count > pageH ? lines.count - pageH : 0; }
    bool setViewTop(int64_t top);

    // Which rows changed since the window last looked: page rows, or all of them after a scroll,
    // a view move, a resize or a change of the selection.
    void markRow(uint32_t y)
    {
        if (y < damage_.size())
            damage_[y] = 1;
    }
    void markRows(uint32_t from, uint32_t to); // page rows from..to-1
    void markAll() { damageAll_ = true; }
    // Moves the record into rows, one flag per view row (pageH of them), and starts a new one;
    // false when no row changed.
    bool takeDamage(std::vector<uint8_t>& rows);
    // Diagnostic print of the state and of every broken invariant, to stderr by default.
    void dumpScreen() const;
    void dumpScreen(std::FILE* out) const;

    // Writing and the cursor.
    void writeChar(uint32_t ch, uint16_t attr);
    // A printable character (a code point) in the current attributes: one cell, or its two halves
    // when it is two cells wide. A character of width 0 joins the cell before the cursor instead
    // (the left half when that is a wide character's right half; the cursor's own cell while a
    // wrap is pending), which then holds a cluster; in column 0 it is dropped, as it is once the
    // cell holds kMaxClusterLength code points or the cluster table is full.
    void writePrintable(uint32_t ch, bool cjkWidth);
    // Writes the printable characters (0x20 and above) at the front of text, UTF-16 with each
    // surrogate pair one character, as writePrintable would one by one, up to the first control character or n, and returns how many it took. Cells that
    // need nothing but storing and advancing are stored directly. The parser's text path: the
    // commonest case, a stretch of ASCII within the line, is inline.
    [[gnu::always_inline]] size_t writeRun(const char16_t* text, size_t n, bool cjkWidth)
    {
        size_t plain = writePlainAscii(text, n);
        if (plain == n || text[plain] < 0x20)
            return plain;
        return plain + writeMixedRun(text + plain, n - plain, cjkWidth);
    }
    // A printable ASCII character (0x20 to 0x7E) stored as writeRun stores it when that needs
    // nothing but storing and advancing; false, with nothing written, when it needs more.
    bool writeAsciiCell(char16_t c)
    {
        if (wrapPending || insertMode || sel_topLine || curX + 1 >= pageW || curLine->cells.size() < pageW)
            return false;
        Cell& cell = curLine->cells[curX];
        cell.ch = c;
        cell.attr = curAttr;
        cell.fg = curFg;
        cell.bg = curBg;
        markRow(curY);
        ++curX;
        return true;
    }
    void setCol(uint32_t x);
    void moveCol(int32_t n);
    void setRow(uint32_t y);
    void moveRow(int32_t n);
    void tab(int32_t n);
    void saveCursor();
    void restoreCursor();

    // Line feed, reverse line feed and scrolling.
    void index();
    void reverseIndex();
    void scrollRegion(int32_t n);
    void insertLines(uint32_t a);
    void deleteLines(uint32_t a);
    void setRegion(uint32_t top, uint32_t bottom);

    // Editing on the cursor's Line and erasing.
    void insertChars(uint32_t a);
    void deleteChars(uint32_t a);
    void eraseChars(uint32_t a);
    void eraseLine(uint32_t mode);
    void eraseDisplay(uint32_t mode);

    // Page size; keeps the cursor on its Line and never reflows.
    void resize(uint32_t w, uint32_t h);

    // This Screen's part of the terminal reset: no region, no insert mode, the six attribute bits
    // cleared (colours kept); a full reset also homes the cursor and erases the page.
    void resetScreen(bool full);

    // Extended styles. styleOf gives any cell's colours, underline and link, whether or not it
    // has ATTR_EXT. The pen is curAttr, curFg and curBg: setPen makes it attr (its bits of
    // kPenAttrBits other than the colour, underline and ATTR_EXT bits, which come from style)
    // and style, as a plain cell when the style allows. When the table is full even after
    // dropping the styles no cell uses, a new style degrades to the nearest plain one (direct
    // colours to the nearest palette entry, a styled or coloured underline to a single one,
    // no link).
    Style styleOf(const Cell& cell) const
    {
        if (cell.attr & ATTR_EXT)
            return styles.at(uint32_t(cell.fg) << 8 | cell.bg);
        Style s;
        if (cell.attr & ATTR_FG)
            s.fg = indexedColour(cell.fg);
        if (cell.attr & ATTR_BG)
            s.bg = indexedColour(cell.bg);
        if (cell.attr & ATTR_UNDERLINE)
            s.underline = Underline::single;
        return s;
    }
    Style penStyle() const { return styleOf(Cell{0, curAttr, curFg, curBg}); }
    // The pen's attribute bits for attr and style before any ATTR_EXT: attr's bits of
    // kPenAttrBits but the colour, underline and ATTR_EXT ones, which style gives.
    static uint16_t penAttrFor(uint16_t attr, const Style& style)
    {
        attr = uint16_t(attr & kPenAttrBits & ~(ATTR_FG | ATTR_BG | ATTR_UNDERLINE | ATTR_EXT));
        if (!isDefaultColour(style.fg))
            attr |= ATTR_FG;
        if (!isDefaultColour(style.bg))
            attr |= ATTR_BG;
        if (style.underline != Underline::none)
            attr |= ATTR_UNDERLINE;
        return attr;
    }
    void setPen(uint16_t attr, const Style& style);
    // SGR 38;2;r;g;b (background false) or 48;2;r;g;b (true) alone: the pen's style with that
    // colour, exactly as setPen(curAttr, style) would set it.
    // Inline whatever the compiler's measure of its size: the parser calls it for every cell of
    // rainbow text, and a call would cost as much as the work.
    [[gnu::always_inline]] void setPenDirectColour(bool background, CellColour colour)
    {
        Style& style = rememberedPenStyle();
        CellColour& slot = background ? style.bg : style.fg;
        if ((curAttr & ATTR_EXT) && slot == colour)
            return; // the same style, so the same index
        slot = colour;
        // A style with a direct colour always needs ATTR_EXT.
        const uint16_t attr = penAttrFor(curAttr, style);
        const uint32_t index = internStyle(style);
        if (index == StyleTable::kNone) {
            directPen_ = UINT32_MAX;
            setPenDegraded(attr, Style(style));
            return;
        }
        curAttr = uint16_t(attr | ATTR_EXT);
        curFg = uint8_t(index >> 8);
        curBg = uint8_t(index);
        directPen_ = penWord();
    }
    // Rainbow text: pairs of an SGR 38;2 (background false) or 48;2 (true) and the printable
    // ASCII character after it, each from next(DirectColourChar&), which gives false when there
    // is none. Writes them, leaving the cells and the pen exactly as setPenDirectColour and
    // writeAsciiCell would one by one, as long as those would only store and advance, and asks
    // next for no more than that; returns how many it wrote (0 where writeAsciiCell would refuse
    // the first).
    template <typename Next>
    [[gnu::always_inline]] size_t writeDirectColourRun(bool background, Next&& next)
    {
        if (wrapPending || insertMode || sel_topLine || curX + 1 >= pageW || curLine->cells.size() < pageW)
            return 0;
        const size_t room = pageW - 1 - curX; // the last column may wrap
        DirectRun run = beginDirectRun(background);
        // Copies the loop keeps in registers: the stores to cells could otherwise change them.
        const uint64_t attrWord = run.attrWord;
        uint64_t base = run.base;
        Cell* const to = curLine->cells.data() + curX;
        size_t i = 0;
        DirectColourChar pair;
        for (; i < room && next(pair); ++i) {
            uint64_t styleWord = uint64_t(pair.memo->styleBits) << 48;
            if (pair.memo->base != base) {
                const uint32_t styleBits = internDirectStyle(run, pair.colour, *pair.memo);
                base = run.base; // renewed by a compaction
                if (styleBits == kNoStyleBits) {
                    // The table cannot take the style even after compaction.
                    if (i)
                        endDirectRun(i);
                    writeDegradedDirect(run, pair.colour, pair.ch);
                    return i + 1;
                }
                styleWord = uint64_t(styleBits) << 48;
            }
            // The cell as one word: its code point, then attr, fg and bg.
            const uint64_t cell = pair.ch | attrWord | styleWord;
            std::memcpy(to + i, &cell, sizeof cell);
        }
        if (i)
            endDirectRun(i);
        return i;
    }
    // The hyperlink id given to written cells (0: none), kept by SGR 0.
    void setPenLink(uint32_t link);
    uint32_t penLink() const { return styleOf(Cell{0, curAttr, curFg, curBg}).link; }

    // Selection. Columns of touchSelection are inclusive; kWholeLine for the whole line.
    void touchSelection(const Line* line, uint32_t from, uint32_t to);
    void selectStart(int32_t x, int32_t y);
    bool selectExtend(int32_t x, int32_t y, uint32_t unit);
    void selectionText(std::u16string& out) const;
    void clearSelection();
    // Selects a range as a drag from its start to its end would; an empty range, or one that
    // leaves the list, clears the selection.
    void selectRange(const TextRange& range);

private:
    Line* takeLine();                          // a Line of pageW blank cells, from spare storage when it can
    void removeLine(Line* line);               // unlinks under the removal rule and keeps the storage as spare
    void unlinkLine(Line* line);               // the removal rule, without disposing of the Line
    void linkAfter(Line* line, Line* after);   // after null: at the front
    void linkBefore(Line* line, Line* before); // before null: at the end
    void addBottomLine();
    void blankLine(Line* line); // pageW blank cells

    // writeRun's two halves. writePlainAscii stores the printable ASCII (0x20-0x7E) at the front of
    // text that lands short of the last column, when no wrap is pending, insert mode is off, no
    // selection is to be touched and the Line is as wide as the page; it returns how many it stored
    // (0 when any of that does not hold). writeMixedRun takes any printable characters.
    [[gnu::always_inline]] size_t writePlainAscii(const char16_t* text, size_t n)
    {
        if (wrapPending || insertMode || sel_topLine || curLine->cells.size() < pageW)
            return 0;
        const Cell pen{0, curAttr, curFg, curBg}; // a copy: the stores below may alias the Screen
        const char16_t* const end = text + std::min<size_t>(n, pageW - 1 - curX);
        const char16_t* from = text;
        Cell* to = curLine->cells.data() + curX;
#ifdef __SSE2__
        // Eight at a time while all eight are printable: each code unit widened and paired with
        // the pen's attribute word, two cells to a store.
        static_assert(sizeof(Cell) == 8 && offsetof(Cell, attr) == 4 && offsetof(Cell, fg) == 6
                          && offsetof(Cell, bg) == 7,
                      "a cell is its code point and then its attribute word");
        if (end - from >= 8) {
            const __m128i penWord =
                _mm_set1_epi32(int(uint32_t(pen.attr) | uint32_t(pen.fg) << 16 | uint32_t(pen.bg) << 24));
            const __m128i zero = _mm_setzero_si128();
            for (; end - from >= 8; from += 8, to += 8) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                // (unit - 0x20) < 0x5F unsigned, as a signed comparison with the top bit flipped.
                const __m128i offset =
                    _mm_xor_si128(_mm_sub_epi16(units, _mm_set1_epi16(0x20)), _mm_set1_epi16(-0x8000));
                if (_mm_movemask_epi8(_mm_cmplt_epi16(offset, _mm_set1_epi16(-0x8000 + 0x5F))) != 0xFFFF)
                    break;
                const __m128i low = _mm_unpacklo_epi16(units, zero), high = _mm_unpackhi_epi16(units, zero);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi32(low, penWord));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2), _mm_unpackhi_epi32(low, penWord));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpacklo_epi32(high, penWord));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 6), _mm_unpackhi_epi32(high, penWord));
            }
        }
#endif
        for (; from < end && uint16_t(*from - 0x20) < 0x5F; ++to) {
            Cell cell = pen;
            cell.ch = *from++;
            *to = cell;
        }
        size_t count = size_t(from - text);
        if (count) {
            markRow(curY);
            curX += uint32_t(count);
        }
        return count;
    }
    size_t writeMixedRun(const char16_t* text, size_t n, bool cjkWidth);
    void fitLine(Line* line, uint32_t w);
    // writePrintable's part for a character of width 0.
    void joinMark(uint32_t cp);
    // The cell value for the code points of ch followed by cp; ch itself when they cannot be held.
    uint32_t withJoined(uint32_t ch, uint32_t cp);
    // Drops the clusters no cell names any more, renumbering the cells that name the rest.
    void compactClusters();
    uint32_t internStyle(const Style& style) // StyleTable::kNone when it cannot be had
    {
        const uint32_t index = styles.intern(style);
        return index != StyleTable::kNone ? index : internRefused(style);
    }
    uint32_t internRefused(const Style& style); // internStyle after the table refused style
    // setPen's end for a style the table cannot take: the nearest plain one.
    void setPenDegraded(uint16_t attr, const Style& style);
    // A cell's fg and bg bytes for a style's index, as the 16 bits they make in memory.
    static uint32_t cellStyleBits(uint32_t index) { return (index >> 8 & 0xFF) | (index & 0xFF) << 8; }
    // A run of rainbow text being written (writeDirectColourRun): the pen's style with the
    // colour's slot (fg, or bg for a background) standing for each character's own, the cells'
    // attribute word (above their code point) and the id under which memos hold for that base.
    struct DirectRun {
        Style style;
        bool background;
        uint64_t attrWord;
        uint64_t base; // the DirectStyleBase id of style
        CellColour& slot() { return background ? style.bg : style.fg; }
    };
    DirectRun beginDirectRun(bool background);
    // The cellStyleBits of the run's style with colour, found in the table and kept in memo;
    // kNoStyleBits when the table cannot take it.
    static constexpr uint32_t kNoStyleBits = UINT32_MAX;
    [[gnu::noinline]] uint32_t internDirectStyle(DirectRun& run, CellColour colour, DirectStyleMemo& memo);
    // The pen and the cursor after `written` cells: the pen that of the last of them.
    void endDirectRun(size_t written);
    // A character whose style the table cannot take: written in the nearest plain one.
    void writeDegradedDirect(DirectRun& run, CellColour colour, char16_t ch);
    void compactStyles();

    std::vector<Line*> spare_;
    std::vector<uint8_t> damage_; // one flag per page row
    bool damageAll_ = true;
    uint32_t clustersAdded_ = 0; // since the last compaction
    // The last joins, by their cell value and mark: text dense with marks repeats the same few.
    struct Join {
        uint32_t ch = UINT32_MAX, cp = 0, joined = 0;
    };
    Join joins_[64];
    uint32_t internFailures_ = 0; // styles refused since the last compaction
    // A pen (curAttr, curFg and curBg as one word) and its style, kept by setPenDirectColour so
    // that the next one starts from it without reading the table; compactStyles forgets it.
    uint32_t directPen_ = UINT32_MAX;
    Style directPenStyle_;
    uint32_t penWord() const { return uint32_t(curAttr) << 16 | uint32_t(curFg) << 8 | curBg; }
    // The pen's style, read from the table only when the pen is not the one remembered.
    Style& rememberedPenStyle()
    {
        if (penWord() != directPen_) {
            directPenStyle_ = penStyle();
            directPen_ = penWord();
        }
        return directPenStyle_;
    }
    DirectStyleBase directBase_; // of writeDirectColourRun; compactStyles renews it

public:
    StyleTable styles; // the styles of this Screen's ATTR_EXT cells and pen
};

// Walking a Screen's list without naming its links.
inline const Line* nextLine(const Screen&, const Line* line) { return line ? line->next : nullptr; }
inline const Line* prevLine(const Screen&, const Line* line) { return line ? line->prev : nullptr; }
inline uint32_t lineLength(const Line& line) { return static_cast<uint32_t>(line.cells.size()); }
inline const Cell* lineCells(const Line& line) { return line.cells.data(); }
// The code points a cell shows, at most kMaxClusterLength of them, into out; returns how many.
size_t clusterOf(const Screen& screen, const Cell& cell, char32_t* out);
// The cell's base character: its ch, or the first code point of its cluster.
uint32_t baseChar(const Screen& screen, const Cell& cell);
// Appends the cell's code points to out as UTF-16.
void cellText(const Screen& screen, const Cell& cell, std::u16string& out);
// Appends one code point as UTF-16 (a surrogate pair beyond U+FFFF).
inline void appendUtf16(std::u16string& out, uint32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(char16_t(cp));
    } else {
        out.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
}

// The cell at a column, blank beyond the Line's end.
inline Cell cellOf(const Line& line, uint32_t x) { return x < line.cells.size() ? line.cells[x] : kBlankCell; }
// Whether a row continues on the next one as text does that auto-wrap carried on: its last column
// holds a non-blank character. Copying joins such rows without a line break and a search runs
// across them.
inline bool lineJoinsNext(const Line& line, uint32_t pageW) { return pageW > 0 && cellOf(line, pageW - 1).ch > 0x20; }

} // namespace vorn
