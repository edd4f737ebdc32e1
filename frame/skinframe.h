#pragma once
// The arithmetic of the skinned frame: frame metrics taken from the skin, the terminal area, the
// cell-grid conversions, hit testing, the layout of the skinned scroll bar, the thumb drag, the
// scroll targets, the press tracking of the scroll bar and the caption buttons, and the composition
// of the frame buffer from the skin's parts. No window system is involved: the skinned window
// feeds these with its sizes and carries out what they decide, and draws only the text with GDI.

#include <cstdint>

#include "skin/image.h"
#include "skin/skin.h"
#include "window/geometry.h"
#include "window/scroll.h"

namespace vorn {

// What a point of the skinned window belongs to.
enum class HitRegion : std::int32_t {
    None = 0,
    Client = 1,
    ScrollUp = 2,
    ScrollDown = 3,
    PageUp = 4,
    PageDown = 5,
    Thumb = 6,
    TopLeft = 7,
    Top = 8,
    TopRight = 9,
    Left = 10,
    Right = 11,
    BottomLeft = 12,
    Bottom = 13,
    BottomRight = 14,
    Caption = 15,
    MenuButton = 16,
    CloseButton = 17,
    MaxButton = 18,
    MinButton = 19,
};

// The frame's extent on each side, from the skin's parts; scrollWidth is 0 while the scroll bar is
// hidden.
struct FrameMetrics {
    std::int32_t captionHeight = 0;
    std::int32_t leftWidth = 0;
    std::int32_t rightWidth = 0;
    std::int32_t bottomHeight = 0;
    std::int32_t scrollWidth = 0;
};

// The range the skinned scroll bar shows: lines of the screen, rows of the page, view top.
struct ScrollState {
    std::int32_t total = 100;
    std::int32_t page = 40;
    std::int32_t position = 10;
};

// Window coordinates of the scroll bar's pieces; all 0 while the scroll bar is hidden.
struct ScrollBarGeometry {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t upBottom = 0;
    std::int32_t thumbTop = 0;
    std::int32_t thumbBottom = 0;
    std::int32_t downTop = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A rectangle in window coordinates; width and height may come out negative for windows smaller
// than the skin's fixed pieces.
struct AreaRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The frame as the arithmetic sees it: the skin, the window size, the corner length of the resize
// zones (the cell height), the scroll-bar options and the active look.
struct SkinFrame {
    const Skin* skin = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t cornerSize = 0;
    bool scrollHide = false;
    bool scrollRight = false;
    bool active = false;
};

FrameMetrics frameMetrics(const SkinFrame& frame);
// Whether the scroll bar sits left of the terminal area.
bool scrollBarOnLeft(const SkinFrame& frame);
// The terminal area: inside the borders and the caption, beside the scroll bar.
AreaRect terminalArea(const SkinFrame& frame);
// The menu button at the caption's left end; the window menu opens below it.
AreaRect menuButtonArea(const SkinFrame& frame);

// The cell-grid conversions of the skinned window; the grid's insets are those of the window's
// style (zero for this frame) and enter only cellToClient, as on the standard frame.
// The grid with the skin's frame as its insets, for the conversions of geometry.h.
GridGeometry skinWindowGrid(const SkinFrame& frame, const GridGeometry& grid);
void skinCellsToWindowSize(const SkinFrame& frame, const GridGeometry& grid, int& widthOrColumns, int& heightOrRows);
void skinWindowSizeToCells(const SkinFrame& frame, const GridGeometry& grid, unsigned& width, unsigned& height);
void skinCellToClient(const SkinFrame& frame, const GridGeometry& grid, int& x, int& y);

// Lays the scroll bar out for the scroll state; leaves bar alone while the scroll bar is hidden.
void layoutScrollBar(const SkinFrame& frame, const ScrollState& scroll, ScrollBarGeometry& bar);
// The region of window point (x, y), with the scroll bar as last laid out.
HitRegion hitTest(const SkinFrame& frame, const ScrollBarGeometry& bar, std::int32_t x, std::int32_t y);

// hitTest remembered for the last point asked; the layout does not enter the key.
struct HitCache {
    std::int32_t x = INT32_MIN;
    std::int32_t y = INT32_MIN;
    HitRegion result = HitRegion::None;
};
HitRegion cachedHitTest(HitCache& cache, const SkinFrame& frame, const ScrollBarGeometry& bar, std::int32_t x,
                        std::int32_t y);

// The scroll position for a pointer at window y while the thumb is dragged with dragOffset
// (pointer minus thumb top at the start of the drag).
std::int32_t thumbDragPosition(const ScrollState& scroll, const ScrollBarGeometry& bar, std::int32_t y,
                               std::int32_t dragOffset);

// The new view top asked for by code (a scroll-bar code of window/scroll.h, or its wheel code)
// from the scroll state (never negative); false for a code that moves nothing.
bool scrollTarget(int code, std::int32_t value, const ScrollState& scroll, std::int32_t wheelLines,
                  std::int64_t& target);

// The press tracking of the scroll bar and the caption buttons.
constexpr std::uintptr_t kRepeatTimerId = 0x63883241;
constexpr unsigned kRepeatFirstDelay = 300; // ms from the press to the first repeat
constexpr unsigned kRepeatDelay = 50;       // ms between later repeats

struct PressTracker {
    bool pressed = false;   // the tracked element is held and the pointer is over it
    bool repeating = false; // the repeat timer runs
    HitRegion tracked = HitRegion::None;
    std::int32_t dragOffset = 0;
};

// Which part of the window a change of the press state must redraw.
enum class Redraw { Nothing, ScrollBar, Frame };

// The scroll bar's elements and the three caption buttons: what a left press tracks.
bool isTrackedElement(HitRegion region);
// The scroll code an arrow or trough repeats; -1 for any other region.
int repeatScrollCode(HitRegion region);

// A left press on region r at window y. For the tracked elements it starts tracking (the window
// then takes the capture): scrollCode is the scroll to do at once (-1 none), redrawScroll whether
// that scroll redraws the scroll bar even when the view did not move, timer the delay of the
// repeat timer to start (0 none).
struct PressStart {
    bool tracking = false;
    int scrollCode = -1;
    bool redrawScroll = false;
    unsigned timer = 0;
    Redraw redraw = Redraw::Nothing;
};
PressStart pressElement(PressTracker& press, HitRegion r, std::int32_t y, const ScrollBarGeometry& bar);

// The pointer moved to region r while the window holds the capture for a tracked element.
Redraw trackPointer(PressTracker& press, HitRegion r);

// The left button came up over region r; captured tells whether the window still held the capture.
enum class ReleaseAction { NotTracked, Nothing, RedrawScrollBar, Close, ToggleMaximise, Minimise };
struct Release {
    bool killTimer = false;
    bool releaseCapture = false;
    ReleaseAction action = ReleaseAction::NotTracked;
};
Release releaseElement(PressTracker& press, HitRegion r, bool captured);

// The repeat timer fired with the pointer over region r; buttonUpPending tells whether a release
// waits in the queue. scrollCode is the scroll to do (-1 none), next the delay of the timer to
// start again (0 none).
struct TimerStep {
    int scrollCode = -1;
    unsigned next = 0;
};
TimerStep repeatTimerStep(const PressTracker& press, HitRegion r, bool buttonUpPending);

// The window stopped being active: every press is dropped. Returns whether the timer must stop.
bool dropPress(PressTracker& press);

// The look of the frame's pieces: the state each part is drawn in.
struct FrameLook {
    bool active = false;
    HitRegion tracked = HitRegion::None;
    bool pressed = false;
};
PartState partState(const FrameLook& look, HitRegion element);

// The composition of the frame buffer from the parts. The buffer has the frame's size; nothing
// is written outside it.
// Borders and the caption's fixed pieces (the title area is drawCaption's).
void composeFramePieces(FrameBuffer& fb, const SkinFrame& frame, const FrameLook& look);
// The scroll bar's pieces for the layout bar.
void composeScrollBar(FrameBuffer& fb, const SkinFrame& frame, const ScrollBarGeometry& bar, const FrameLook& look);

// The title area of the caption; false when the window is too narrow for it (nothing of the
// caption's middle is drawn then).
bool titleArea(const SkinFrame& frame, AreaRect& area);
// Where the title text goes inside the title area for a font of fontHeight pixels.
AreaRect titleTextRect(const SkinFrame& frame, const AreaRect& area, std::int32_t fontHeight);

// The pixel of an opaque colour given as 0x00BBGGRR.
std::uint32_t opaquePixel(std::uint32_t colorref);
// Fills the part of area that lies in the buffer with pixel.
void fillArea(FrameBuffer& fb, const AreaRect& area, std::uint32_t pixel);
// Lays part id over area in behind mode: pixels GDI drew since the area was filled (their alpha
// is 0) stay and become opaque; every other pixel shows the part. Only the rows of clip are
// written; they come out as in the composition of the whole area.
void composeBehind(FrameBuffer& fb, const AreaRect& area, const Skin& skin, PartId id, PartState state,
                   RowClip clip = RowClip());

} // namespace vorn
