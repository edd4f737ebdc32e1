/*
 * Checks the skinned window frame without making a window: a SkinFrame describes size, skin and
 * options, and the functions under test turn it into metrics, zones, scroll positions and pixels.
 * The usual path is defaultFrame, then layoutScrollBar for a ScrollBarGeometry, then hitTest or
 * the compose functions, which need that layout first. Press tests instead feed one PressTracker a
 * sequence of press, pointer moves, timer steps and release, so their order matters. Pixel tests
 * compose into a Buffer and compare it with the skin's own pixels through partPixel. The last
 * groups repeat the checks with a doubled skin and with windows smaller than the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/skinframe.h"
#include "skin/skin.h"
#include "window/dpi.h"

namespace vorn {
namespace {

// The built-in skin, loaded once.
const Skin& builtinSkin()
{
    // Made on the first call and kept until the process ends, so a SkinFrame can hold the address
    // of the returned skin without owning it. The tests share this one object and must not change
    // it.
    static Skin* skin = [] {
        auto* s = new Skin;
        loadSkin(*s, nullptr);
        return s;
    }();
    return *skin;
}

// 80 x 24 cells of 8 x 16 with internal borders 1: the window of the default skin.
GridGeometry cells8x16()
{
    // The borders are left at the defaults of GridGeometry; the sizes expected below hold only
    // while each of them is 1, since 80 * 8 + 2 = 642 and 24 * 16 + 2 = 386.
    GridGeometry g;
    g.cellWidth = 8;
    g.cellHeight = 16;
    return g;
}

// The width and height are those of the whole window, frame included. Hiding the scroll bar does
// not shrink the width by itself: a caller that wants the same 80 columns passes 648 instead of
// 658.
SkinFrame defaultFrame(std::int32_t w = 658, std::int32_t h = 404, bool scrollHide = false, bool scrollRight = true)
{
    SkinFrame f;
    f.skin = &builtinSkin();
    f.width = w;
    f.height = h;
    f.cornerSize = 16;
    f.scrollHide = scrollHide;
    f.scrollRight = scrollRight;
    f.active = true;
    return f;
}

// The basic numbers the other tests build on. If the built-in skin's parts change size, this test
// fails first and the pixel positions further down have to be worked out again.
TEST(SkinFrameMetrics, TheDefaultSkinGivesTheWindowOf80x24Cells)
{
    // An assertion that stops the test, because metrics taken from a skin with missing parts would
    // only give misleading failures below.
    ASSERT_TRUE(isSkinComplete(builtinSkin()));
    const FrameMetrics m = frameMetrics(defaultFrame());
    EXPECT_EQ(m.captionHeight, 15);
    EXPECT_EQ(m.leftWidth, 3);
    EXPECT_EQ(m.rightWidth, 3);
    EXPECT_EQ(m.bottomHeight, 3);
    EXPECT_EQ(m.scrollWidth, 10);

    // Width: 80 * 8 cells + 2 border + 10 scroll bar + 3 + 3 frame = 658. Height: 24 * 16 cells +
    // 2 border + 15 caption + 3 bottom = 404. The arguments go in as cells and come back as
    // pixels.
    int w = 80, h = 24;
    skinCellsToWindowSize(defaultFrame(), cells8x16(), w, h);
    EXPECT_EQ(w, 658);
    EXPECT_EQ(h, 404);
    // The frame's own width and height are 0 here, which shows that the result comes from the cell
    // counts and not from the current window size. Without the scroll bar the width is 658 - 10 =
    // 648.
    int hw = 80, hh = 24;
    skinCellsToWindowSize(defaultFrame(0, 0, true), cells8x16(), hw, hh);
    EXPECT_EQ(hw, 648);
    EXPECT_EQ(hh, 404);

    // One pixel short of another column and another row: (665 - 18) / 8 leaves 80 and (419 - 20) /
    // 16 leaves 24, so a partial cell is dropped and not rounded up.
    unsigned cw = 658 + 7, ch = 404 + 15;
    skinWindowSizeToCells(defaultFrame(), cells8x16(), cw, ch);
    EXPECT_EQ(cw, 80u);
    EXPECT_EQ(ch, 24u);
    unsigned tiny = 10, low = 10; // smaller than the frame: no cells, never negative
    // The values are unsigned, so a plain 10 - 18 would wrap round to a huge number of columns;
    // the function has to stop at 0 before it divides.
    skinWindowSizeToCells(defaultFrame(), cells8x16(), tiny, low);
    EXPECT_EQ(tiny, 0u);
    EXPECT_EQ(low, 0u);
}

// The cell tested is column 2, row 3. Its x is 2 * 8 + 1 border + the left edge of the terminal
// area, its y is 3 * 16 + 1 border + 15 caption. A left scroll bar moves that edge from 3 to 13.
TEST(SkinFrameMetrics, TheGridStartsInsideTheFrameBesideALeftScrollBar)
{
    const struct {
        bool scrollHide, scrollRight;
        int areaLeft, x, y;
    } cases[] = {
        {false, true, 3, 2 * 8 + 1 + 3, 3 * 16 + 1 + 15},
        {false, false, 13, 2 * 8 + 1 + 13, 3 * 16 + 1 + 15},
        {true, false, 3, 2 * 8 + 1 + 3, 3 * 16 + 1 + 15},
    };
    // The third case has scrollRight false but scrollHide true: hiding wins, so the area starts at
    // 3 and takes the bar's 10 pixels, 652 instead of 642.
    for (const auto& c : cases) {
        const SkinFrame f = defaultFrame(658, 404, c.scrollHide, c.scrollRight);
        const AreaRect area = terminalArea(f);
        EXPECT_EQ(area.x, c.areaLeft);
        EXPECT_EQ(area.y, 15);
        EXPECT_EQ(area.width, c.scrollHide ? 652 : 642);
        EXPECT_EQ(area.height, 386);
        int x = 2, y = 3;
        skinCellToClient(f, cells8x16(), x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// The window menu opens below the menu button: the caption's left piece, 15 x 15 in the default
// skin, never wider than the window.
TEST(SkinFrameMetrics, TheMenuButtonAnchorsTheWindowMenu)
{
    // The width follows the window when that is narrower than the piece, as with 10 below. A
    // SkinFrame left at its defaults gives an empty button, so callers can ask before a skin is
    // set.
    const AreaRect button = menuButtonArea(defaultFrame());
    EXPECT_EQ(button.x, 0);
    EXPECT_EQ(button.y, 0);
    EXPECT_EQ(button.width, 15);
    EXPECT_EQ(button.height, 15);
    EXPECT_EQ(menuButtonArea(defaultFrame(10, 404)).width, 10);
    EXPECT_EQ(menuButtonArea(SkinFrame{}).height, 0);
}

// The zones overlap, so this table fixes which one wins. The resize bands are 3 pixels wide and a
// corner reaches 16 pixels along them: (1, 10) is TopLeft, while (5, 5), also within 16 of the
// corner but outside both bands, is the menu button.
TEST(SkinFrameHitTest, EveryZoneOfTheDefaultWindow)
{
    const SkinFrame f = defaultFrame();
    ScrollBarGeometry bar;
    // The hit test reads the scroll bar from this layout, not from the frame, so it has to be
    // filled before any point is asked, even in a test with no point on the bar.
    layoutScrollBar(f, ScrollState{}, bar);
    const struct {
        int x, y;
        HitRegion expected;
    } cases[] = {
        {0, 0, HitRegion::TopLeft},     {100, 1, HitRegion::Top}, // the top 3 rows of the caption resize
        {100, 5, HitRegion::Caption},   {5, 5, HitRegion::MenuButton},   {650, 5, HitRegion::CloseButton},
        {642, 5, HitRegion::MaxButton}, // W - 15 - 1 = 642 is not beyond the close button's edge
        {640, 5, HitRegion::MaxButton}, {630, 5, HitRegion::MinButton},  {1, 200, HitRegion::Left},
        {657, 200, HitRegion::Right},   {1, 400, HitRegion::BottomLeft}, {657, 403, HitRegion::BottomRight},
        {300, 402, HitRegion::Bottom},  {1, 10, HitRegion::TopLeft},     {656, 10, HitRegion::TopRight},
        {650, 2, HitRegion::TopRight},  {660, 10, HitRegion::None},      {-1, 10, HitRegion::None},
        {10, 404, HitRegion::None},     {300, 200, HitRegion::Client},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitTest(f, bar, c.x, c.y), c.expected) << c.x << "," << c.y;
}

// The scroll state is 100 lines, 24 of them visible, at position 76, the last one (100 - 24). The
// thumb must then end exactly at the down arrow, with no trough left between them.
TEST(SkinFrameScrollBar, SpansOnBothSidesAndTheThumbOfTheEdgeCase)
{
    ScrollBarGeometry right;
    // The arrows are 10 high, so the track runs from 25 to 391, 366 pixels. The thumb takes 366 *
    // 24 / 100 = 87.84, rounded to 88, and at the last position its top is 391 - 88 = 303.
    layoutScrollBar(defaultFrame(), ScrollState{100, 24, 76}, right);
    EXPECT_EQ(right.left, 645);
    EXPECT_EQ(right.right, 655); // x 645 ... 654
    EXPECT_EQ(right.top, 15);
    EXPECT_EQ(right.bottom, 401);
    EXPECT_EQ(right.upBottom, 25);
    EXPECT_EQ(right.downTop, 391);
    EXPECT_EQ(right.thumbTop, 303);
    EXPECT_EQ(right.thumbBottom, 391);

    ScrollBarGeometry left;
    layoutScrollBar(defaultFrame(658, 404, false, false), ScrollState{100, 24, 76}, left);
    EXPECT_EQ(left.left, 3);
    EXPECT_EQ(left.right, 13); // x 3 ... 12

    const SkinFrame f = defaultFrame();
    // Points on both sides of each boundary. Ends are exclusive: y 24 is still the up arrow and 25
    // the trough, y 390 is the thumb and 391 the down arrow, x 655 is already the right border.
    const struct {
        int x, y;
        HitRegion expected;
    } cases[] = {
        {645, 15, HitRegion::ScrollUp},    {654, 24, HitRegion::ScrollUp},    {650, 25, HitRegion::PageUp},
        {650, 302, HitRegion::PageUp},     {650, 303, HitRegion::Thumb},      {650, 390, HitRegion::Thumb},
        {650, 391, HitRegion::ScrollDown}, {650, 400, HitRegion::ScrollDown}, {644, 200, HitRegion::Client},
        {655, 200, HitRegion::Right},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitTest(f, right, c.x, c.y), c.expected) << c.x << "," << c.y;

    // A hidden bar has right = 0, so no point of the window can fall inside it. In a window 648
    // wide a visible bar would cover x 635 to 644, and 640 would hit it.
    ScrollBarGeometry hidden;
    layoutScrollBar(defaultFrame(648, 404, true), ScrollState{100, 24, 76}, hidden);
    EXPECT_EQ(hidden.right, 0);
    EXPECT_EQ(hitTest(defaultFrame(648, 404, true), hidden, 640, 200), HitRegion::Client);
}

// The two arrows need 20 pixels. Height 38 leaves exactly 20, so they meet at 25. Height 37 leaves
// 19: each gets 9, the arrows are 15 to 23 and 25 to 33, and the odd row 24 between them counts as
// trough.
TEST(SkinFrameScrollBar, WithoutRoomForBothArrowsTheyShareTheHeight)
{
    const struct {
        int height; // the window's; the gap is height - 18
        int upBottom, downTop;
        std::vector<std::pair<int, HitRegion>> points;
    } cases[] = {
        {38, 25, 25, {{15, HitRegion::ScrollUp}, {24, HitRegion::ScrollUp}, {25, HitRegion::ScrollDown}}},
        {37, 24, 25, {{23, HitRegion::ScrollUp}, {24, HitRegion::PageDown}, {25, HitRegion::ScrollDown}}},
        {18, 15, 15, {}},
        {10, 15, 15, {}}, // lower than caption and bottom border
    };
    // In these cases the thumb is empty: both its ends lie at the bottom of the up arrow, so no
    // point hits it. For height 10 the gap is negative and the edges must stay at 15, not run
    // backwards.
    for (const auto& c : cases) {
        const SkinFrame f = defaultFrame(658, c.height);
        ScrollBarGeometry bar;
        layoutScrollBar(f, ScrollState{100, 24, 76}, bar);
        EXPECT_EQ(bar.upBottom, c.upBottom) << c.height;
        EXPECT_EQ(bar.thumbTop, c.upBottom) << c.height;
        EXPECT_EQ(bar.thumbBottom, c.upBottom) << c.height;
        EXPECT_EQ(bar.downTop, c.downTop) << c.height;
        for (const auto& [y, region] : c.points)
            EXPECT_EQ(hitTest(f, bar, 650, y), region) << c.height << " y " << y;
    }
}

// The cache compares the point and nothing else. A caller that changes the layout or the frame
// therefore keeps getting the old zone until it asks for a different point.
TEST(SkinFrameHitTest, TheCacheAnswersForThePointAloneUntilAnotherPointIsAsked)
{
    const SkinFrame f = defaultFrame();
    ScrollBarGeometry bar;
    layoutScrollBar(f, ScrollState{100, 24, 0}, bar);
    HitCache cache;
    // At position 0 the thumb covers 25 to 112, so y 200 lies below it. At position 76 it starts
    // at 303 and the same y lies above it.
    EXPECT_EQ(cachedHitTest(cache, f, bar, 650, 200), HitRegion::PageDown);
    // The thumb passes the pointer: the unmoved pointer still answers PageDown.
    layoutScrollBar(f, ScrollState{100, 24, 76}, bar);
    EXPECT_EQ(hitTest(f, bar, 650, 200), HitRegion::PageUp);
    // The order matters: this must be the first cached question after the layout changed, because
    // asking for y 201 replaces the remembered point.
    EXPECT_EQ(cachedHitTest(cache, f, bar, 650, 200), HitRegion::PageDown);
    EXPECT_EQ(cachedHitTest(cache, f, bar, 650, 201), HitRegion::PageUp);
}

// A drag turns the pointer's y back into a scroll position: y minus the grab offset gives the
// thumb's new top, and its distance from 25 is scaled by 76 / 278.
TEST(SkinFrameScroll, ThumbDragAndScrollTargets)
{
    const ScrollState s{100, 24, 76};
    ScrollBarGeometry bar;
    layoutScrollBar(defaultFrame(), s, bar);
    // track = 366 - 88 = 278 pixels for 76 positions.
    EXPECT_EQ(thumbDragPosition(s, bar, 303 + 10, 10), 76);
    EXPECT_EQ(thumbDragPosition(s, bar, 25 + 5, 5), 0);
    // The thumb's top would be at -5, 30 pixels above the track: -30 * 76 / 278 = -8.2, which
    // gives -8. thumbDragPosition does not limit its result, so whoever uses it must.
    EXPECT_EQ(thumbDragPosition(s, bar, 0, 5), -8);    // above the track: the target clamps it
    EXPECT_EQ(thumbDragPosition(s, bar, 164, 0), 38);  // 76 * 139 / 278
    EXPECT_GT(thumbDragPosition(s, bar, 2000, 0), 76); // below the track: limited by the screen
    ScrollBarGeometry full;
    // All 24 lines are visible, so the thumb fills the track and has 0 pixels to travel. The
    // scaling would divide by that, and the answer has to be 0 for any pointer position.
    layoutScrollBar(defaultFrame(), ScrollState{24, 24, 0}, full);
    EXPECT_EQ(thumbDragPosition(ScrollState{24, 24, 0}, full, 200, 0), 0); // no track left

    // A page is one line less than the 24 visible, so 76 - 23 = 53 and 76 + 23 = 99. A wheel step
    // is the 3 lines passed in: 2 notches give 76 - 6 = 70. Targets stop at 0 below, but above
    // they may pass 76, as 77, 99 and 100 show, so the receiver limits that end.
    const struct {
        int code, value;
        std::int64_t expected; // -1: no move
    } cases[] = {
        {kScrollLineUp, 0, 75},
        {kScrollLineDown, 0, 77},
        {kScrollPageUp, 0, 53},
        {kScrollPageDown, 0, 99},
        {kScrollThumbTrack, 12, 12},
        {kScrollThumbTrack, -27, 0},
        {kScrollTop, 0, 0},
        {kScrollBottom, 0, 100},
        {kScrollWheelCode, 2, 70},
        {kScrollWheelCode, -2, 82},
        {4, 0, -1},
        {8, 0, -1},
    };
    for (const auto& c : cases) {
        // Set to -1 before each call so that a code that moves nothing can be told from one that
        // moves to 0. The two plain numbers at the end of the table must return false.
        std::int64_t target = -1;
        const bool moves = scrollTarget(c.code, c.value, s, 3, target);
        EXPECT_EQ(moves ? target : -1, c.expected) << c.code;
    }
    std::int64_t top = -1;
    // A line up at the very top still counts as a move, with its target held at 0; true therefore
    // does not mean that the position changes.
    ASSERT_TRUE(scrollTarget(kScrollLineUp, 0, ScrollState{100, 24, 0}, 3, top));
    EXPECT_EQ(top, 0);
}

// A held arrow: one scroll at the press, the timer at 300 ms, then every 50 ms while the pointer
// is on the arrow; off the arrow the timer runs on without scrolling; a waiting release ends it.
TEST(SkinFramePress, HeldArrowRepeatsOnTheTimerSequence)
{
    ScrollBarGeometry bar;
    PressTracker press;
    // The empty layout is enough here, since the expected arrow results do not depend on it; only
    // the thumb's offset is checked against bar values, in the next test.
    const PressStart start = pressElement(press, HitRegion::ScrollDown, 395, bar);
    EXPECT_TRUE(start.tracking);
    EXPECT_EQ(start.scrollCode, kScrollLineDown);
    EXPECT_TRUE(start.redrawScroll);
    EXPECT_EQ(start.timer, 300u);
    EXPECT_TRUE(press.pressed && press.repeating);

    const struct {
        HitRegion pointer;
        bool buttonUp;
        int scrollCode;
        unsigned next;
        Redraw moveRedraw;
    } ticks[] = {
        {HitRegion::ScrollDown, false, kScrollLineDown, 50, Redraw::Nothing},
        {HitRegion::ScrollDown, false, kScrollLineDown, 50, Redraw::Nothing},
        {HitRegion::PageDown, false, -1, 50, Redraw::ScrollBar}, // moved off: unpressed look
        {HitRegion::PageDown, false, -1, 50, Redraw::Nothing},
        {HitRegion::ScrollDown, false, kScrollLineDown, 50, Redraw::ScrollBar}, // back on: resumes
        {HitRegion::ScrollDown, true, kScrollLineDown, 0, Redraw::Nothing},
    };
    // The rows share one tracker and run in order. Each first moves the pointer, which updates the
    // pressed look, and then lets the timer fire. A redraw is wanted only when that look changes,
    // so the second row off the arrow gives Nothing.
    for (const auto& t : ticks) {
        EXPECT_EQ(trackPointer(press, t.pointer), t.moveRedraw);
        EXPECT_EQ(press.pressed, t.pointer == HitRegion::ScrollDown);
        // In the last row the button is already up when the timer fires: the step still scrolls
        // once, but next = 0 means the timer is not set again.
        const TimerStep step = repeatTimerStep(press, t.pointer, t.buttonUp);
        EXPECT_EQ(step.scrollCode, t.scrollCode);
        EXPECT_EQ(step.next, t.next);
    }
    // The last step did not set the timer again, yet the release still asks for it to be killed,
    // because the tracker was still repeating. The release is also what clears the tracked
    // element.
    const Release up = releaseElement(press, HitRegion::ScrollDown, true);
    EXPECT_TRUE(up.killTimer && up.releaseCapture);
    EXPECT_EQ(up.action, ReleaseAction::RedrawScrollBar);
    EXPECT_EQ(press.tracked, HitRegion::None);
    EXPECT_FALSE(press.pressed || press.repeating);
}

TEST(SkinFramePress, TroughsRepeatWithoutChangingTheirLookAndTheThumbKeepsItsOffset)
{
    // Only the thumb's top is set, because that is what the drag offset is measured from.
    ScrollBarGeometry bar;
    bar.thumbTop = 303;
    PressTracker press;
    // A press on the trough scrolls and starts the same 300 ms timer as an arrow, but the trough
    // has no pressed look, so the press, moving off it and the release all ask for no redraw.
    const PressStart page = pressElement(press, HitRegion::PageDown, 395, bar);
    EXPECT_EQ(page.scrollCode, kScrollPageDown);
    EXPECT_FALSE(page.redrawScroll);
    EXPECT_EQ(page.timer, 300u);
    EXPECT_EQ(trackPointer(press, HitRegion::Client), Redraw::Nothing);
    EXPECT_EQ(releaseElement(press, HitRegion::Client, true).action, ReleaseAction::Nothing);

    // The same tracker is used again, which relies on the release above having cleared it. A thumb
    // press neither scrolls nor starts a timer; it keeps 310 - 303 = 7, so the thumb does not jump
    // to the pointer when the drag begins.
    const PressStart thumb = pressElement(press, HitRegion::Thumb, 310, bar);
    EXPECT_EQ(thumb.scrollCode, -1);
    EXPECT_EQ(thumb.timer, 0u);
    EXPECT_EQ(thumb.redraw, Redraw::ScrollBar);
    EXPECT_EQ(press.dragOffset, 7);
    // Released away from the thumb, which is usual for a drag, the bar must still be redrawn to
    // remove the pressed look. No timer was started, so none is to be killed.
    const Release up = releaseElement(press, HitRegion::Client, true);
    EXPECT_FALSE(up.killTimer);
    EXPECT_EQ(up.action, ReleaseAction::RedrawScrollBar);

    // Neither zone can be held down, so these presses leave the tracker empty and the following
    // release reports NotTracked, which tells the caller it was not a frame release.
    EXPECT_FALSE(pressElement(press, HitRegion::Client, 0, bar).tracking);
    EXPECT_FALSE(pressElement(press, HitRegion::Caption, 0, bar).tracking);
    EXPECT_EQ(press.tracked, HitRegion::None);
    EXPECT_EQ(releaseElement(press, HitRegion::Client, true).action, ReleaseAction::NotTracked);
}

// A button acts when the release comes over that same button with the mouse still captured. If the
// capture is lost, even a release over the button gives NotTracked and there is no capture to give
// back, but the tracker is cleared all the same.
TEST(SkinFramePress, CaptionButtonsActOnlyWhenReleasedOverThemselves)
{
    ScrollBarGeometry bar;
    const struct {
        HitRegion button, releasedOver;
        bool captured;
        ReleaseAction expected;
    } cases[] = {
        {HitRegion::CloseButton, HitRegion::CloseButton, true, ReleaseAction::Close},
        {HitRegion::CloseButton, HitRegion::Caption, true, ReleaseAction::Nothing},
        {HitRegion::CloseButton, HitRegion::CloseButton, false, ReleaseAction::NotTracked},
        {HitRegion::MaxButton, HitRegion::MaxButton, true, ReleaseAction::ToggleMaximise},
        {HitRegion::MaxButton, HitRegion::None, true, ReleaseAction::Nothing},
        {HitRegion::MinButton, HitRegion::MinButton, true, ReleaseAction::Minimise},
        {HitRegion::MinButton, HitRegion::MaxButton, true, ReleaseAction::Nothing},
    };
    for (const auto& c : cases) {
        PressTracker press;
        const PressStart start = pressElement(press, c.button, 5, bar);
        EXPECT_EQ(start.redraw, Redraw::Frame);
        EXPECT_EQ(start.timer, 0u);
        // Away and back again, with a frame redraw each time since the pressed look changes. The
        // pointer ends on the button, so a different releasedOver shows that the release goes by
        // the zone passed to it, not by the last move.
        EXPECT_EQ(trackPointer(press, HitRegion::Caption), Redraw::Frame);
        EXPECT_EQ(trackPointer(press, c.button), Redraw::Frame);
        const Release up = releaseElement(press, c.releasedOver, c.captured);
        EXPECT_EQ(up.action, c.expected);
        EXPECT_EQ(up.releaseCapture, c.captured);
        EXPECT_EQ(press.tracked, HitRegion::None);
    }
}

TEST(SkinFramePress, DeactivationDropsTheTracking)
{
    ScrollBarGeometry bar;
    PressTracker press;
    pressElement(press, HitRegion::ScrollUp, 20, bar);
    // True means that something was dropped and the look may need a redraw. A second call finds
    // nothing tracked and returns false, so calling it repeatedly is harmless.
    EXPECT_TRUE(dropPress(press));
    EXPECT_FALSE(press.pressed || press.repeating);
    EXPECT_EQ(press.tracked, HitRegion::None);
    EXPECT_FALSE(dropPress(press));
}

TEST(SkinFrameLook, PartStates)
{
    // An inactive window overrides a press. Push needs an active window, a pressed look and a
    // tracked element equal to the part's own. The last case guards the match of None with None: a
    // piece that is not a button stays Active.
    EXPECT_EQ(partState(FrameLook{false, HitRegion::CloseButton, true}, HitRegion::CloseButton), Inactive);
    EXPECT_EQ(partState(FrameLook{true, HitRegion::CloseButton, true}, HitRegion::CloseButton), Push);
    EXPECT_EQ(partState(FrameLook{true, HitRegion::CloseButton, false}, HitRegion::CloseButton), Active);
    EXPECT_EQ(partState(FrameLook{true, HitRegion::CloseButton, true}, HitRegion::MaxButton), Active);
    EXPECT_EQ(partState(FrameLook{true, HitRegion::None, true}, HitRegion::None), Active);
}

// A frame buffer with guard bytes after it.
struct Buffer {
    // 256 bytes, or 64 pixels, filled with 0xEE. They show a write that runs past the last row.
    static constexpr std::size_t kGuard = 256;
    std::vector<std::uint8_t> storage;
    // Points into storage, so a copied Buffer would still draw into the original's pixels. The
    // tests build each one in place and pass only fb on.
    FrameBuffer fb;
    Buffer(std::uint32_t w, std::uint32_t h) : storage(std::size_t(w) * h * 4 + kGuard, 0xEE)
    {
        // Pixels start as 0, so an untouched one reads 0 and the tests can tell where nothing was
        // composed; the guard bytes keep their 0xEE.
        std::fill(storage.begin(), storage.begin() + std::size_t(w) * h * 4, 0);
        fb.pixels = storage.data();
        fb.width = w;
        fb.height = h;
    }
    std::uint32_t at(std::uint32_t x, std::uint32_t y) const
    {
        // Rows follow each other with no padding, 4 bytes a pixel. The first byte becomes the low
        // one, so blue, green, red, alpha in memory read as 0xAARRGGBB. The coordinates are not
        // checked; they must lie inside the buffer.
        const std::uint8_t* p = storage.data() + (std::size_t(y) * fb.width + x) * 4;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }
    bool guardIntact() const
    {
        for (std::size_t i = storage.size() - kGuard; i < storage.size(); ++i)
            if (storage[i] != 0xEE)
                return false;
        return true;
    }
};

std::uint32_t partPixel(PartId id, PartState state, std::uint32_t x, std::uint32_t y)
{
    // Reads a skin pixel in the same byte order as Buffer::at, so the two words can be compared
    // directly. x and y count from the part's own top-left corner and must lie within its size.
    const SkinPart& part = builtinSkin()[id];
    const std::uint8_t* p = part.state[state].pixels.data() + (std::size_t(y) * part.width + x) * 4;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// From the left the caption holds the menu button at 0 to 14 and a single column at 15; from the
// right, close at 643, maximise at 631, minimise at 619 and a single column at 618. The title area
// lies between, from 16 to 617.
TEST(SkinFrameCompose, FramePiecesSitWhereThePartsSay)
{
    const SkinFrame f = defaultFrame();
    Buffer b(658, 404);
    // The close button is both tracked and pressed, so it alone takes the Push pixels while the
    // other pieces stay Active.
    composeFramePieces(b.fb, f, FrameLook{true, HitRegion::CloseButton, true});
    EXPECT_EQ(b.at(0, 0), partPixel(PartId::Menu, Active, 0, 0));
    EXPECT_EQ(b.at(14, 14), partPixel(PartId::Menu, Active, 14, 14));
    EXPECT_EQ(b.at(15, 3), partPixel(PartId::CaptionLeft, Active, 0, 3));
    EXPECT_EQ(b.at(643 + 7, 7), partPixel(PartId::Close, Push, 7, 7)); // pushed
    EXPECT_EQ(b.at(631 + 5, 7), partPixel(PartId::Max, Active, 5, 7));
    EXPECT_EQ(b.at(619 + 5, 7), partPixel(PartId::Min, Active, 5, 7));
    EXPECT_EQ(b.at(618, 7), partPixel(PartId::CaptionRight, Active, 0, 7));
    EXPECT_EQ(b.at(1, 200), partPixel(PartId::FrameLeftCenter, Active, 1, 0));
    // The right border starts at 658 - 3 = 655, so x 656 is its column 1. The bottom border starts
    // at 401 in the same way, and y 402 is its row 1.
    EXPECT_EQ(b.at(656, 200), partPixel(PartId::FrameRightCenter, Active, 1, 0));
    EXPECT_EQ(b.at(1, 402), partPixel(PartId::FrameBottomLeft, Active, 1, 1));
    EXPECT_EQ(b.at(300, 402), partPixel(PartId::FrameBottomCenter, Active, 0, 1));
    EXPECT_EQ(b.at(656, 402), partPixel(PartId::FrameBottomRight, Active, 1, 1));
    EXPECT_EQ(b.at(300, 7), 0u); // the title area is drawCaption's
    EXPECT_EQ(b.at(300, 200), 0u);

    Buffer inactive(658, 404);
    // The same pressed close button in an inactive window: it must show its Inactive pixels, as
    // partState decides.
    composeFramePieces(inactive.fb, f, FrameLook{false, HitRegion::CloseButton, true});
    EXPECT_EQ(inactive.at(650, 7), partPixel(PartId::Close, Inactive, 7, 7));
    EXPECT_EQ(inactive.at(5, 5), partPixel(PartId::Menu, Inactive, 5, 5));
}

// The bar starts at (645, 15), so (650, 20) is pixel (5, 5) of the up arrow. The thumb is drawn in
// three pieces, all of which take the pushed look together, while the arrows and the trough stay
// Active.
TEST(SkinFrameCompose, ScrollBarPiecesFollowTheLayout)
{
    const SkinFrame f = defaultFrame();
    ScrollBarGeometry bar;
    layoutScrollBar(f, ScrollState{100, 24, 76}, bar);
    Buffer b(658, 404);
    composeScrollBar(b.fb, f, bar, FrameLook{true, HitRegion::Thumb, true});
    EXPECT_EQ(b.at(650, 20), partPixel(PartId::VscrollUp, Active, 5, 5));
    EXPECT_EQ(b.at(650, 100), partPixel(PartId::VscrollBackground, Active, 5, 0));
    EXPECT_EQ(b.at(650, 303), partPixel(PartId::VscrollBarTop, Push, 5, 0));
    EXPECT_EQ(b.at(650, 350), partPixel(PartId::VscrollBarCenter, Push, 5, 0));
    EXPECT_EQ(b.at(650, 390), partPixel(PartId::VscrollBarBottom, Push, 5, 1));
    EXPECT_EQ(b.at(650, 395), partPixel(PartId::VscrollDown, Active, 5, 4));
    // One pixel to each side of the bar, 644 and 655, stays 0: composing the bar must not touch
    // the terminal area or the border.
    EXPECT_EQ(b.at(644, 200), 0u);
    EXPECT_EQ(b.at(655, 200), 0u);
}

// The skin at twice its size (a display of 192 DPI) with the font and borders made there: every
// zone, piece and size of the frame is twice that of the skin as loaded, and the grid stays.
const Skin& doubledSkin()
{
    // Scaled from the built-in skin once and kept, like that skin itself; scaling writes into a
    // second object, so the original stays usable for comparison.
    static Skin* skin = [] {
        auto* s = new Skin;
        scaleSkin(builtinSkin(), 2, *s);
        return s;
    }();
    return *skin;
}

SkinFrame doubledFrame(bool scrollRight = true)
{
    SkinFrame f = defaultFrame(2 * 658, 2 * 404, false, scrollRight);
    f.skin = &doubledSkin();
    // The corner size is a value of the frame, not of the skin, so it has to be doubled here as
    // well or the corner zones would not match.
    f.cornerSize = 32;
    return f;
}

GridGeometry cells16x32()
{
    GridGeometry g;
    g.cellWidth = 16;
    g.cellHeight = 32;
    // The borders have to double too: 80 * 16 + 4 + 20 + 12 = 1316, which is 2 * 658. With borders
    // of 1 the window would be 2 pixels short.
    g.borderLeft = g.borderTop = g.borderRight = g.borderBottom = 2;
    return g;
}

TEST(SkinFrameScaled, TwiceTheSkinGivesTwiceTheWindowForTheSameGrid)
{
    ASSERT_TRUE(isSkinComplete(doubledSkin()));
    const FrameMetrics m = frameMetrics(doubledFrame());
    EXPECT_EQ(m.captionHeight, 30);
    EXPECT_EQ(m.leftWidth, 6);
    EXPECT_EQ(m.rightWidth, 6);
    EXPECT_EQ(m.bottomHeight, 6);
    EXPECT_EQ(m.scrollWidth, 20);
    int w = 80, h = 24;
    skinCellsToWindowSize(doubledFrame(), cells16x32(), w, h);
    EXPECT_EQ(w, 2 * 658);
    EXPECT_EQ(h, 2 * 404);
    // Moving from 96 to 192 DPI keeps 80 x 24 cells.
    const ScreenArea r = rectForDpiChange(skinWindowGrid(defaultFrame(), cells8x16()), 658, 404,
                                          skinWindowGrid(doubledFrame(), cells16x32()), ScreenArea{10, 20, 0, 0});
    EXPECT_EQ(r.right - r.left, 2 * 658);
    EXPECT_EQ(r.bottom - r.top, 2 * 404);
    unsigned c = 2 * 658, rows = 2 * 404;
    skinWindowSizeToCells(doubledFrame(), cells16x32(), c, rows);
    EXPECT_EQ(c, 80u);
    EXPECT_EQ(rows, 24u);
}

// Compares the two hit tests over the whole window and a ring of one pixel outside it. Point x at
// single size stands for 2x and 2x + 1 at double size, and for -1 that is -2 and -1, both still
// outside.
TEST(SkinFrameScaled, EveryPointHitsWhatItsHalfHitsAtTheSkinsOwnSize)
{
    for (bool scrollRight : {true, false}) {
        const SkinFrame one = defaultFrame(658, 404, false, scrollRight), two = doubledFrame(scrollRight);
        ScrollBarGeometry bar1, bar2;
        layoutScrollBar(one, ScrollState{}, bar1);
        layoutScrollBar(two, ScrollState{}, bar2);
        // The thumb's ends are rounded on each track: within a pixel of twice.
        EXPECT_NEAR(bar2.thumbTop, 2 * bar1.thumbTop, 1);
        EXPECT_NEAR(bar2.thumbBottom, 2 * bar1.thumbBottom, 1);
        EXPECT_EQ(bar2.upBottom, 2 * bar1.upBottom);
        EXPECT_EQ(bar2.downTop, 2 * bar1.downTop);
        EXPECT_EQ(bar2.left, 2 * bar1.left);
        int checked = 0;
        for (int y = -1; y <= 404; ++y) {
            for (int x = -1; x <= 658; ++x) {
                const HitRegion r = hitTest(one, bar1, x, y);
                // Skipped because their boundaries come from rounding on each track and may be a
                // pixel apart at double size.
                if (r == HitRegion::Thumb || r == HitRegion::PageUp || r == HitRegion::PageDown)
                    continue;
                for (int d : {0, 1}) {
                    ASSERT_EQ(hitTest(two, bar2, 2 * x + d, 2 * y + d), r) << x << "," << y << " + " << d;
                }
                ++checked;
            }
        }
        // Makes sure the skipping did not empty the test: more than half of the window's pixels
        // must really have been compared.
        EXPECT_GT(checked, 658 * 404 / 2);
        // The cache answers as the test it remembers.
        HitCache cache;
        EXPECT_EQ(cachedHitTest(cache, two, bar2, 2 * 650, 2 * 5), HitRegion::CloseButton);
        EXPECT_EQ(cachedHitTest(cache, two, bar2, 2 * 300, 2 * 200), HitRegion::Client);
    }
}

// Each pixel at single size must appear as a 2 x 2 block at double size. Areas that neither
// composition touches are compared too, as 0 against 0.
TEST(SkinFrameScaled, TheFramePiecesAreTheSkinsPixelsDoubled)
{
    const FrameLook look{true, HitRegion::CloseButton, true};
    Buffer one(658, 404), two(2 * 658, 2 * 404);
    composeFramePieces(one.fb, defaultFrame(), look);
    composeFramePieces(two.fb, doubledFrame(), look);
    ScrollBarGeometry bar1, bar2;
    // With 100 of 100 lines visible the thumb's ends lie on the arrows, so no rounding can put its
    // pieces a pixel off.
    layoutScrollBar(defaultFrame(), ScrollState{100, 100, 0}, bar1); // a thumb over the whole track
    layoutScrollBar(doubledFrame(), ScrollState{100, 100, 0}, bar2);
    composeScrollBar(one.fb, defaultFrame(), bar1, look);
    composeScrollBar(two.fb, doubledFrame(), bar2, look);
    for (std::uint32_t y = 0; y < 2 * 404; ++y)
        for (std::uint32_t x = 0; x < 2 * 658; ++x)
            ASSERT_EQ(two.at(x, y), one.at(x / 2, y / 2)) << x << "," << y;
    EXPECT_TRUE(two.guardIntact());
}

TEST(SkinFrameCompose, TitleAreaAndText)
{
    AreaRect area;
    ASSERT_TRUE(titleArea(defaultFrame(), area));
    EXPECT_EQ(area.x, 16);
    // 56 is the width of the fixed pieces: 16 on the left and 1 + 12 + 12 + 15 on the right. Hence
    // a window of 57 leaves one title column and one of 56 leaves none, where titleArea returns
    // false.
    EXPECT_EQ(area.width, 658 - 56);
    EXPECT_EQ(area.height, 15);
    const AreaRect text = titleTextRect(defaultFrame(), area, 10);
    EXPECT_EQ(text.y, 3 + 1); // (15 - 3 - 10) / 2 below the top band
    EXPECT_EQ(text.height, 11);
    // A font higher than the 12 rows below the band would start above it; the text stays at row 3
    // instead.
    EXPECT_EQ(titleTextRect(defaultFrame(), area, 13).y, 3);
    EXPECT_TRUE(titleArea(defaultFrame(57, 404), area));
    EXPECT_FALSE(titleArea(defaultFrame(56, 404), area));
}

// Text drawn by GDI leaves alpha 0, and composeBehind uses that as its mark. The area must
// therefore be filled with opaque pixels before drawing; afterwards alpha 0 means drawn by GDI,
// and the rest is replaced by the skin part.
TEST(SkinFrameCompose, BehindKeepsWhatGdiDrewAndShowsThePartElsewhere)
{
    const SkinFrame f = defaultFrame();
    Buffer b(658, 404);
    const AreaRect area = terminalArea(f);
    fillArea(b.fb, area, opaquePixel(0x00FFFFFF));
    EXPECT_EQ(b.at(area.x, area.y), 0xFFFFFFFFu);
    EXPECT_EQ(b.at(area.x - 1, area.y), 0u);
    // Two pixels drawn by GDI: its colour with alpha 0.
    std::uint8_t* glyph = b.storage.data() + (std::size_t(100) * 658 + 100) * 4;
    glyph[0] = 0x10, glyph[1] = 0x20, glyph[2] = 0x30, glyph[3] = 0;
    composeBehind(b.fb, area, builtinSkin(), PartId::Background, Active);
    // The drawn colour is kept and only its alpha is raised to 0xFF. The untouched pixel in the
    // next check takes the part's pixel, counted from the area's top-left corner.
    EXPECT_EQ(b.at(100, 100), 0xFF302010u);
    EXPECT_EQ(b.at(area.x, area.y), partPixel(PartId::Background, Active, 0, 0));
    // A COLORREF has red in its low byte while a frame pixel has blue there, so the two are
    // swapped: red 0x11 and blue 0x33 change places and alpha becomes 0xFF.
    EXPECT_EQ(opaquePixel(0x00332211), 0xFF112233u);
}

// Windows smaller than the skin's fixed pieces: every size down to 1 x 1 composes inside the
// buffer.
TEST(SkinFrameCompose, TinyWindowsWriteNothingOutsideTheBuffer)
{
    // The sizes lie around the limits of the layout: 56 and 57 for the title area, 18 for caption
    // plus bottom border, and 37, just below the 38 at which both arrows fit.
    for (int w : {1, 2, 20, 40, 56, 57, 70})
        for (int h : {1, 2, 10, 17, 18, 19, 37, 40}) {
            const SkinFrame f = defaultFrame(w, h);
            Buffer b(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
            ScrollBarGeometry bar;
            layoutScrollBar(f, ScrollState{100, 24, 76}, bar);
            composeFramePieces(b.fb, f, FrameLook{true, HitRegion::None, false});
            composeScrollBar(b.fb, f, bar, FrameLook{true, HitRegion::None, false});
            AreaRect title;
            // Title pixels are composed only when there is a title area, while the terminal area
            // below is passed on unchecked, so fillArea and composeBehind have to cope with one
            // that is empty.
            if (titleArea(f, title)) {
                fillArea(b.fb, title, 0xFF000000u);
                composeBehind(b.fb, title, builtinSkin(), PartId::CaptionCenter, Active);
            }
            const AreaRect area = terminalArea(f);
            fillArea(b.fb, area, 0xFF000000u);
            composeBehind(b.fb, area, builtinSkin(), PartId::Background, Active);
            EXPECT_TRUE(b.guardIntact()) << w << "x" << h;
            // The results are not compared, since the zones overlap at these sizes; the loop only
            // runs the hit test on the middle row, from two pixels left of the window to two
            // columns at or beyond its right edge.
            for (int x = -2; x < w + 2; ++x)
                hitTest(f, bar, x, h / 2);
        }
}

} // namespace
} // namespace vorn
