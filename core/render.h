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

enum class RunFont : uint8_t { normal, bold, underline, boldUnderline };

// The font of a run follows from ATTR_BOLD and ATTR_UNDERLINE alone, also for cursor and selection.
RunFont runFont(uint16_t key);

// One run, valid only for the duration of the call that hands it over.
struct Run {
    uint32_t row = 0;
    int32_t x = 0;      // left edge of the run, relative to the text area; also the clip's left
    int32_t top = 0;    // the row's top, where the text is drawn; also the clip's top
    int32_t right = 0;  // the clip's right edge: x plus the sum of the advances
    int32_t bottom = 0; // the clip's bottom edge: top plus the row's pitch
    uint16_t key = 0;   // attr bits 0x01-0x3F, RUN_SELECTED, RUN_CURSOR
    uint8_t fgIndex = 0;
    uint8_t bgIndex = 0;
    RunFont font = RunFont::normal;
    RunColours colours;
    const char16_t* text = nullptr;    // one code unit per glyph
    const int32_t* advances = nullptr; // one advance width per glyph
    uint32_t count = 0;
    // An underline or bar cursor in this run: a rectangle filled with the cursor colour after the
    // text is drawn.
    bool cursorMark = false;
    int32_t markLeft = 0, markTop = 0, markRight = 0, markBottom = 0;
    Colour markColour = 0;
};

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
