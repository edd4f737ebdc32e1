#pragma once
// What to draw of a Screen's view: buildRuns turns the rows into runs of cells that share a font and
// colours, and a RunRecord keeps them for drawing later. The engine that draws runs lives in gdi/.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/colours.h"

namespace vorn {

struct Screen;
struct Terminal;

// The four fonts of a set, then their italic forms in the same order.
enum class RunFont : uint8_t {
    normal,
    bold,
    underline,
    boldUnderline,
    italic,
    boldItalic,
    underlineItalic,
    boldUnderlineItalic
};

// The font of a run follows from ATTR_BOLD, ATTR_UNDERLINE and ATTR_ITALIC alone, also for cursor
// and selection. A run whose underline is drawn as lines (see decorations) passes its key without
// ATTR_UNDERLINE.
RunFont runFont(uint16_t key);

// The run-key bits a cell gives its run.
constexpr uint16_t kRunAttrBits = 0x3F | ATTR_ITALIC | ATTR_DIM | ATTR_STRIKE;

// One run, valid only for the duration of the call that hands it over.
struct Run {
    uint32_t row = 0;
    int32_t x = 0;      // left edge of the run, relative to the text area; also the clip's left
    int32_t top = 0;    // the row's top, where the text is drawn; also the clip's top
    int32_t right = 0;  // the clip's right edge: x plus the sum of the advances
    int32_t bottom = 0; // the clip's bottom edge: top plus the row's pitch
    uint16_t key = 0;   // attr bits of kRunAttrBits, RUN_SELECTED, RUN_CURSOR
    // The cells' colours: palette indices or direct colours; a cell without ATTR_FG (ATTR_BG) takes
    // over the run's, so that it does not break the run for a value it does not use.
    CellColour fg = kDefaultColour;
    CellColour bg = kDefaultColour;
    Underline underline = Underline::none;       // the cells' underline shape
    CellColour underlineColour = kDefaultColour; // and its colour, as the cells name it
    RunFont font = RunFont::normal;
    RunColours colours;
    // Lines drawn after the text: the underline, unless the font draws it (a single underline in
    // the text's colour), and the strike-through.
    bool drawnUnderline = false;
    Colour lineColour = 0;             // the underline's colour as drawn
    const char16_t* text = nullptr;    // one code unit per glyph (a cluster run: UTF-16 code units)
    const int32_t* advances = nullptr; // one advance width per code unit
    uint32_t count = 0;
    // One cell whose character lies beyond U+FFFF or has characters joined to it: its code units
    // go to the text call together, placed by the font itself rather than by the advances (the
    // first carries the cell's width, the rest 0), clipped to the cell and with its background
    // filled whole.
    bool cluster = false;
    // An underline or bar cursor in this run: a rectangle filled with the cursor colour after the
    // text is drawn.
    bool cursorMark = false;
    int32_t markLeft = 0, markTop = 0, markRight = 0, markBottom = 0;
    Colour markColour = 0;
};

// A rectangle filled after a run's text: a piece of an underline or strike-through.
struct DecorationRect {
    int32_t left, top, right, bottom;
    Colour colour;
};

// The rectangles of run's drawn underline and strike-through, appended to out. Lines are
// max(1, cellHeight / 14) pixels thick; the strike-through lies at half the glyph's height, the
// underlines at its foot; the curly, dotted and dashed patterns follow x from the text area's left
// edge, so that neighbouring runs continue them.
void runDecorations(const Run& run, uint32_t cellHeight, std::vector<DecorationRect>& out);

class RunSink {
public:
    virtual void drawRun(const Run& run) = 0;

protected:
    ~RunSink() = default;
};

struct RunGeometry {
    uint32_t cellWidth = 0;
    uint32_t cellHeight = 0;
    int32_t lineSpace = 0; // extra pixels per row
};

// The renderer's flag word for a terminal's current screen: imeOpen, then its cursor visibility,
// cursor shape and reverse video. Call it with the session's lock held.
uint32_t renderFlags(const Terminal& terminal, bool imeOpen);

// Builds the runs of the screen's view (pageH rows from pageTop) in one pass, handing each to sink
// as soon as it is complete. flags: RENDER_IME_OPEN, RENDER_CURSOR_VISIBLE, RENDER_REVERSE_VIDEO,
// RENDER_CURSOR_UNDERLINE or RENDER_CURSOR_BAR.
// Reads the screen only; call it with the session's lock held.
void buildRuns(const Screen& screen, const RunGeometry& geometry, const ColourSet& colourSet, uint32_t flags,
               RunSink& sink);

// The runs of one paint, kept with copies of their text and advances, so that they can be taken
// while the session's lock is held and drawn after it is released. Runs wholly outside the rows
// [top, bottom) of limitRows are not kept. Reused from one paint to the next.
class RunRecord final : public RunSink {
public:
    void clear();
    void limitRows(int32_t top, int32_t bottom);
    void drawRun(const Run& run) override;
    // Hands every kept run to sink in the order they came.
    void replay(RunSink& sink) const;
    size_t size() const { return runs_.size(); }

private:
    std::vector<Run> runs_;
    std::vector<size_t> starts_; // where each run's glyphs begin in text_ and advances_
    std::vector<char16_t> text_;
    std::vector<int32_t> advances_;
    int32_t top_ = INT32_MIN;
    int32_t bottom_ = INT32_MAX;
};

} // namespace vorn
