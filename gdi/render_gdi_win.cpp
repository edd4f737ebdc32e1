#include <windows.h>

#include <vector>

#include "gdi/clusterglyphs.h"
#include "gdi/fontset.h"
#include "core/render.h"
#include "core/screen.h"

namespace vorn {

static_assert(sizeof(char16_t) == sizeof(WCHAR), "runs hold UTF-16 code units");
static_assert(sizeof(int32_t) == sizeof(INT), "advances are handed over as they are");

namespace {

// Changes the context's font and colours only when a run needs others than the one before, so
// that a frame of uniform text costs one selection and one colour setting in all.
class GdiRunSink final : public RunSink {
public:
    GdiRunSink(HDC dc, const FontSet& fontSet, const RunColours& initial)
        : dc_(dc), fontSet_(fontSet), selected_(fontSet.normalFont)
    {
        applyColours(initial);
    }

    void drawRun(const Run& run) override
    {
        FontHandle font = fontFor(run.font);
        if (!run.cluster) {
            drawLater();
            select(font);
        }
        if (run.colours.text != colours_.text || run.colours.back != colours_.back
            || run.colours.opaque != colours_.opaque)
            applyColours(run.colours);
        RECT clip{run.x, run.top, run.right, run.bottom};
        if (run.cluster) {
            drawCluster(run, clip, font);
        } else {
            ExtTextOutW(dc_, run.x, run.top, ETO_CLIPPED, &clip, reinterpret_cast<const WCHAR*>(run.text), run.count,
                        reinterpret_cast<const INT*>(run.advances));
        }
        if (run.cluster && (run.drawnUnderline || (run.key & ATTR_STRIKE) || run.cursorMark))
            drawLater(); // the lines and the cursor lie over the marks
        if (run.drawnUnderline || (run.key & ATTR_STRIKE)) {
            decorations_.clear();
            runDecorations(run, fontSet_.cellHeight, decorations_);
            for (const DecorationRect& d : decorations_)
                fillRect(d.left, d.top, d.right, d.bottom, d.colour);
        }
        if (run.cursorMark) {
            // An opaque text call without text fills its rectangle with the background colour.
            RECT mark{run.markLeft, run.markTop, run.markRight, run.markBottom};
            SetBkColor(dc_, run.markColour);
            ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &mark, nullptr, 0, nullptr);
            SetBkColor(dc_, colours_.back);
        }
    }

    // Draws what the last runs held back.
    void finish() { drawLater(); }

private:
    // A cluster cell: its background filled whole and its glyphs, each from a face that has it and
    // placed by clusterglyphs, or failing that the system's text call with the run's font; the
    // cell keeps them in. Consecutive cluster cells select a font only where they need another.
    void drawCluster(const Run& run, const RECT& clip, FontHandle font)
    {
        if (!drawClusterGlyphs(dc_, fontSet_, run, font, colours_.opaque, selected_, later_)) {
            select(font);
            const UINT options = ETO_CLIPPED | (colours_.opaque ? ETO_OPAQUE : 0);
            ExtTextOutW(dc_, run.x, run.top, options, &clip, reinterpret_cast<const WCHAR*>(run.text), run.count,
                        nullptr);
        }
        if ((run.key & ATTR_UNDERLINE) && !run.drawnUnderline) {
            // The font's own underline, as the text around the cell has it: a blank across the cell.
            select(font);
            const INT width = run.right - run.x;
            SetBkMode(dc_, TRANSPARENT);
            ExtTextOutW(dc_, run.x, run.top, ETO_CLIPPED, &clip, L" ", 1, &width);
            SetBkMode(dc_, colours_.opaque ? OPAQUE : TRANSPARENT);
        }
    }

    // The marks held back by the cluster cells drawn so far; then the run's colours again.
    void drawLater()
    {
        if (later_.empty())
            return;
        drawLaterGlyphs(dc_, later_, selected_);
        applyColours(colours_);
    }

    void select(FontHandle font)
    {
        if (font != selected_) {
            selected_ = font;
            SelectObject(dc_, static_cast<HFONT>(font));
        }
    }

    FontHandle fontFor(RunFont font) const
    {
        switch (font) {
        case RunFont::bold:
            return fontSet_.boldFont;
        case RunFont::underline:
            return fontSet_.underlineFont;
        case RunFont::boldUnderline:
            return fontSet_.boldUnderlineFont;
        case RunFont::italic:
            return fontSet_.italicFont;
        case RunFont::boldItalic:
            return fontSet_.boldItalicFont;
        case RunFont::underlineItalic:
            return fontSet_.underlineItalicFont;
        case RunFont::boldUnderlineItalic:
            return fontSet_.boldUnderlineItalicFont;
        case RunFont::normal:
            break;
        }
        return fontSet_.normalFont;
    }

    // An opaque text call without text fills its rectangle with the background colour, the same
    // way in the standard and the skinned frame.
    void fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Colour colour)
    {
        RECT r{left, top, right, bottom};
        SetBkColor(dc_, colour);
        ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        SetBkColor(dc_, colours_.back);
    }

    void applyColours(const RunColours& colours)
    {
        colours_ = colours;
        SetTextColor(dc_, colours.text);
        SetBkColor(dc_, colours.back);
        SetBkMode(dc_, colours.opaque ? OPAQUE : TRANSPARENT);
    }

    HDC dc_;
    const FontSet& fontSet_;
    FontHandle selected_; // the font selected into dc_
    RunColours colours_;
    std::vector<DecorationRect> decorations_;
    std::vector<LaterGlyph> later_;
};

// Leaves out of record's runs those wholly above or below dc's clip box: the clip would discard
// them anyway.
void limitToClip(HDC dc, RunRecord& record)
{
    RECT box;
    if (GetClipBox(dc, &box) != ERROR)
        record.limitRows(box.top, box.bottom);
}

// Draws into dc the runs that fill hands to the sink it is given; the font in place before the
// call is put back at the end.
template <class Fill>
void drawRuns(HDC dc, const FontSet& fontSet, const ColourSet& colourSet, uint32_t flags, Fill fill)
{
    HGDIOBJ previous = SelectObject(dc, static_cast<HFONT>(fontSet.normalFont));
    GdiRunSink sink(dc, fontSet, chooseRunColours(colourSet, 0, kDefaultColour, kDefaultColour, flags));
    fill(sink);
    sink.finish();
    SelectObject(dc, previous);
}

} // namespace

void recordScreen(void* dc, const Screen& screen, const FontSet& fontSet, const ColourSet& colourSet, int32_t lineSpace,
                  uint32_t flags, RunRecord& record)
{
    record.clear();
    limitToClip(static_cast<HDC>(dc), record);
    buildRuns(screen, RunGeometry{fontSet.cellWidth, fontSet.cellHeight, lineSpace}, colourSet, flags, record);
}

void drawRecord(void* dc, const RunRecord& record, const FontSet& fontSet, const ColourSet& colourSet, uint32_t flags)
{
    drawRuns(static_cast<HDC>(dc), fontSet, colourSet, flags, [&](GdiRunSink& sink) { record.replay(sink); });
}

} // namespace vorn
