/*
 * Computes the layout, hit regions, press state and pixels of the skinned frame from the skin's
 * part sizes and the window size. Part sizes pass through frameMetrics into the layout and hit
 * testing. layoutScrollBar has to fill the scroll bar geometry before hitTest, thumbDragPosition
 * or composeScrollBar read it. A press runs from pressElement through trackPointer and
 * repeatTimerStep to releaseElement or dropPress, which share one PressTracker and return what the
 * window is to do. Drawing picks a state with partState and goes through put to drawPart.
 */
#include "frame/skinframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "window/saturate.h"

namespace vorn {

namespace {

// Without a skin every part measures 0, so the metrics collapse to 0 and callers need no check of
// their own. The limit keeps a huge unsigned width from turning negative in the cast.
std::int32_t partWidth(const SkinFrame& frame, PartId id)
{
    return frame.skin ? static_cast<std::int32_t>(std::min<std::uint32_t>((*frame.skin)[id].width, INT32_MAX)) : 0;
}

std::int32_t partHeight(const SkinFrame& frame, PartId id)
{
    return frame.skin ? static_cast<std::int32_t>(std::min<std::uint32_t>((*frame.skin)[id].height, INT32_MAX)) : 0;
}

// Draws one part over a rectangle given in window coordinates. Sizes that come out zero or
// negative (a window smaller than the skin's fixed pieces) draw nothing; what sticks out at the
// right or bottom is cut off by drawPart.
void put(FrameBuffer& fb, const SkinFrame& frame, PartId id, PartState state, std::int64_t x, std::int64_t y,
         std::int64_t w, std::int64_t h, bool behind = false, RowClip clip = RowClip())
{
    if (!frame.skin || w <= 0 || h <= 0)
        return;
    // The start is tested in 64 bits, before it is narrowed. A negative x or y passes, since the
    // piece may still reach into the window.
    if (x >= static_cast<std::int64_t>(fb.width) || y >= static_cast<std::int64_t>(fb.height))
        return;
    DrawRect rect;
    rect.x = saturateInt32(x);
    rect.y = saturateInt32(y);
    rect.w = static_cast<std::uint32_t>(std::min<std::int64_t>(w, UINT32_MAX));
    rect.h = static_cast<std::uint32_t>(std::min<std::int64_t>(h, UINT32_MAX));
    drawPart(fb, rect, (*frame.skin)[id], state, behind, clip);
}

// One vertical border: its top piece, the middle, its bottom piece, between caption and bottom
// border.
void composeSide(FrameBuffer& fb, const SkinFrame& frame, const FrameLook& look, std::int32_t x, std::int32_t width,
                 PartId top, PartId center, PartId bottom)
{
    // With height 300, caption 30 and bottom border 10, left is 260. A top piece of 40 and a
    // bottom piece of 50 then cover 30 to 70 and 240 to 290, and the middle fills the 170 rows
    // between them.
    const FrameMetrics m = frameMetrics(frame);
    const PartState state = partState(look, HitRegion::None);
    std::int64_t left = std::max<std::int64_t>(std::int64_t(frame.height) - m.captionHeight - m.bottomHeight, 0);
    std::int64_t y = m.captionHeight;
    // In a low window the top piece is served first. If left were 60 with the same pieces, the top
    // would take 40, the middle would be skipped and the bottom would get the remaining 20 rows.
    const std::int64_t topHeight = std::min<std::int64_t>(left, partHeight(frame, top));
    put(fb, frame, top, state, x, y, width, topHeight);
    y += topHeight;
    left -= topHeight;
    const std::int64_t bottomHeight = partHeight(frame, bottom);
    if (left > bottomHeight) {
        put(fb, frame, center, state, x, y, width, left - bottomHeight);
        y += left - bottomHeight;
        left = bottomHeight;
    }
    if (left > 0)
        put(fb, frame, bottom, state, x, y, width, left);
}

} // namespace

// The centre pieces alone set the frame's thickness; corner and end pieces are drawn to these
// sizes whatever their own are. Hiding the scroll bar zeroes scrollWidth here, so the sums below
// need no special case for it.
FrameMetrics frameMetrics(const SkinFrame& frame)
{
    FrameMetrics m;
    m.captionHeight = partHeight(frame, PartId::CaptionCenter);
    m.leftWidth = partWidth(frame, PartId::FrameLeftCenter);
    m.rightWidth = partWidth(frame, PartId::FrameRightCenter);
    m.bottomHeight = partHeight(frame, PartId::FrameBottomCenter);
    m.scrollWidth = frame.scrollHide ? 0 : partWidth(frame, PartId::VscrollBarCenter);
    return m;
}

// False also for a hidden bar, so false does not mean that the bar is on the right.
bool scrollBarOnLeft(const SkinFrame& frame) { return !frame.scrollHide && !frame.scrollRight; }

AreaRect terminalArea(const SkinFrame& frame)
{
    const FrameMetrics m = frameMetrics(frame);
    AreaRect a;
    // The scroll bar takes its width from the area on either side, but moves the origin only when
    // it is on the left. With width 800, borders of 8 and a bar of 16, the width is 768 and x is
    // 24 or 8.
    a.x = m.leftWidth + (scrollBarOnLeft(frame) ? m.scrollWidth : 0);
    a.y = m.captionHeight;
    a.width = saturateInt32(std::int64_t(frame.width) - m.leftWidth - m.rightWidth - m.scrollWidth);
    a.height = saturateInt32(std::int64_t(frame.height) - m.captionHeight - m.bottomHeight);
    return a;
}

AreaRect menuButtonArea(const SkinFrame& frame)
{
    AreaRect a;
    // A window narrower than the menu part limits the button to the window's width; x and y stay
    // 0.
    a.width = saturateInt32(std::min<std::int64_t>(partWidth(frame, PartId::Menu), frame.width));
    a.height = frameMetrics(frame).captionHeight;
    return a;
}

GridGeometry skinWindowGrid(const SkinFrame& frame, const GridGeometry& grid)
{
    const FrameMetrics m = frameMetrics(frame);
    GridGeometry g = grid;
    // The left and top insets are negative and the right and bottom ones positive. The scroll
    // bar's width always goes to the left inset, even for a bar on the right; skinCellToClient
    // does not use this grid, so the position of the cells is unaffected.
    g.insetLeft = -(m.leftWidth + m.scrollWidth);
    g.insetRight = m.rightWidth;
    g.insetTop = -m.captionHeight;
    g.insetBottom = m.bottomHeight;
    return g;
}

// This and skinWindowSizeToCells go through the same grid, so both directions count the same
// frame. The last two arguments are changed in place.
void skinCellsToWindowSize(const SkinFrame& frame, const GridGeometry& grid, int& widthOrColumns, int& heightOrRows)
{
    cellsToWindowSize(skinWindowGrid(frame, grid), widthOrColumns, heightOrRows);
}

void skinWindowSizeToCells(const SkinFrame& frame, const GridGeometry& grid, unsigned& width, unsigned& height)
{
    windowSizeToCells(skinWindowGrid(frame, grid), width, height);
}

void skinCellToClient(const SkinFrame& frame, const GridGeometry& grid, int& x, int& y)
{
    const FrameMetrics m = frameMetrics(frame);
    cellToClient(grid, x, y);
    // The cell's place from the plain grid is moved by the origin terminalArea uses, plus the
    // grid's own insets. The sum is made in 64 bits and then limited.
    x = saturateInt32(std::int64_t(x) + m.leftWidth + (scrollBarOnLeft(frame) ? m.scrollWidth : 0) + grid.insetLeft);
    y = saturateInt32(std::int64_t(y) + m.captionHeight + grid.insetTop);
}

void layoutScrollBar(const SkinFrame& frame, const ScrollState& scroll, ScrollBarGeometry& bar)
{
    if (frame.scrollHide)
        return;
    const FrameMetrics m = frameMetrics(frame);
    const std::int32_t ch = m.captionHeight;
    bar.left =
        frame.scrollRight ? saturateInt32(std::int64_t(frame.width) - m.rightWidth - m.scrollWidth) : m.leftWidth;
    bar.right = saturateInt32(std::int64_t(bar.left) + m.scrollWidth);
    bar.top = ch;
    bar.bottom = saturateInt32(std::int64_t(frame.height) - m.bottomHeight);
    // The window is too low for anything between caption and bottom border. All edges meet at the
    // caption's lower edge, which leaves every piece with no height and keeps the edges in order
    // for hitTest.
    if (bar.bottom < ch) {
        bar.upBottom = bar.thumbTop = bar.thumbBottom = bar.downTop = bar.bottom = ch;
        return;
    }
    const std::int64_t up = partHeight(frame, PartId::VscrollUp);
    const std::int64_t down = partHeight(frame, PartId::VscrollDown);
    const std::int64_t room = std::int64_t(bar.bottom) - ch;
    // The comparison is strict, so this branch has at least one pixel of track between the arrows.
    if (up + down < room) {
        bar.upBottom = saturateInt32(ch + up);
        bar.downTop = saturateInt32(bar.bottom - down);
        if (scroll.total <= 0) {
            // Nothing to scroll through: the thumb fills the track.
            bar.thumbTop = bar.upBottom;
            bar.thumbBottom = bar.downTop;
            return;
        }
        // Pixels per line. With a caption of 30, bottom at 430 and arrows of 20, the track runs
        // from 50 to 410. For total 100, page 40 and position 10, q is 3.6 and the thumb spans 86
        // to 230.
        const double q = static_cast<double>(bar.downTop - bar.upBottom) / scroll.total;
        const auto at = [&](std::int64_t lines) {
            const double offset = std::floor(q * static_cast<double>(lines) + 0.5);
            // The thumb stays on the track whatever the state holds.
            const double span = bar.downTop - bar.upBottom;
            return bar.upBottom + static_cast<std::int32_t>(std::clamp(offset, 0.0, span));
        };
        // Both ends are rounded from their line numbers rather than adding a fixed height to the
        // top, so the thumb's height can change by a pixel as it moves.
        bar.thumbTop = at(scroll.position);
        bar.thumbBottom = at(std::int64_t(scroll.position) + scroll.page);
        return;
    }
    // No room for both arrows: they share the height, and there is no thumb.
    const std::int32_t half = static_cast<std::int32_t>(room / 2);
    // An odd height leaves one pixel between the arrows: room 41 gives halves of 20. hitTest
    // reports that row as PageDown, because the empty thumb sits at its upper edge.
    bar.upBottom = bar.thumbTop = bar.thumbBottom = ch + half;
    bar.downTop = bar.bottom - half;
}

HitRegion hitTest(const SkinFrame& frame, const ScrollBarGeometry& bar, std::int32_t x, std::int32_t y)
{
    // Negative points must leave here, since the casts below would turn them into very large
    // values.
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return HitRegion::None;
    // From here on the comparisons are unsigned, as the frame's sizes are.
    const FrameMetrics m = frameMetrics(frame);
    const std::uint32_t ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
    const std::uint32_t w = static_cast<std::uint32_t>(frame.width), h = static_cast<std::uint32_t>(frame.height);
    const std::uint32_t k = frame.cornerSize;
    const std::uint32_t lw = static_cast<std::uint32_t>(m.leftWidth), rw = static_cast<std::uint32_t>(m.rightWidth);
    const std::uint32_t bh = static_cast<std::uint32_t>(m.bottomHeight);
    const std::uint32_t ch = static_cast<std::uint32_t>(m.captionHeight);
    // The top resize band has the height of the bottom border.
    if (uy < bh)
        return ux < k ? HitRegion::TopLeft : ux > w - k - 1 ? HitRegion::TopRight : HitRegion::Top;
    // The subtraction of 1 makes the last bh rows match: h 600 and bh 8 give 591, so rows 592 to
    // 599 are the bottom band. The top band was tested before, so it wins where the two overlap in
    // a low window.
    if (uy > h - bh - 1)
        return ux < k ? HitRegion::BottomLeft : ux > w - k - 1 ? HitRegion::BottomRight : HitRegion::Bottom;
    // Within cornerSize of the top or bottom the side borders also count as corners, so each
    // corner zone is L-shaped together with the bands above.
    if (ux < lw)
        return uy < k ? HitRegion::TopLeft : uy > h - k - 1 ? HitRegion::BottomLeft : HitRegion::Left;
    if (ux > w - rw - 1)
        return uy < k ? HitRegion::TopRight : uy > h - k - 1 ? HitRegion::BottomRight : HitRegion::Right;
    if (uy < ch) {
        const std::uint32_t c = static_cast<std::uint32_t>(partWidth(frame, PartId::Close));
        const std::uint32_t mx = static_cast<std::uint32_t>(partWidth(frame, PartId::Max));
        const std::uint32_t n = static_cast<std::uint32_t>(partWidth(frame, PartId::Min));
        if (ux < static_cast<std::uint32_t>(partWidth(frame, PartId::Menu)))
            return HitRegion::MenuButton;
        // The buttons are counted inward from the window's right edge, as composeFramePieces
        // places them. The resize borders were tested first, so with w 800, a right border of 8
        // and buttons of 30, Close answers for 770 to 791 and Max for 740 to 769.
        if (ux > w - c - 1)
            return HitRegion::CloseButton;
        if (ux > w - c - mx - 1)
            return HitRegion::MaxButton;
        if (ux > w - c - mx - n - 1)
            return HitRegion::MinButton;
        return HitRegion::Caption;
    }
    // A bar whose left and right are both 0 has no columns, so such points fall through to Client.
    if (ux >= static_cast<std::uint32_t>(bar.left) && ux < static_cast<std::uint32_t>(bar.right)) {
        // Each test checks only a lower edge and relies on the earlier ones having failed, so the
        // edges must be in ascending order. Pieces with no height are passed over, and everything
        // from downTop on is the lower arrow.
        if (uy < static_cast<std::uint32_t>(bar.upBottom))
            return HitRegion::ScrollUp;
        if (uy < static_cast<std::uint32_t>(bar.thumbTop))
            return HitRegion::PageUp;
        if (uy < static_cast<std::uint32_t>(bar.thumbBottom))
            return HitRegion::Thumb;
        if (uy < static_cast<std::uint32_t>(bar.downTop))
            return HitRegion::PageDown;
        return HitRegion::ScrollDown;
    }
    return HitRegion::Client;
}

HitRegion cachedHitTest(HitCache& cache, const SkinFrame& frame, const ScrollBarGeometry& bar, std::int32_t x,
                        std::int32_t y)
{
    // A repeated point gets the stored region even if frame or bar have changed since. Asking for
    // another point, or starting with a fresh HitCache, leads to a new calculation.
    if (x == cache.x && y == cache.y)
        return cache.result;
    cache.x = x;
    cache.y = y;
    cache.result = hitTest(frame, bar, x, y);
    return cache.result;
}

std::int32_t thumbDragPosition(const ScrollState& scroll, const ScrollBarGeometry& bar, std::int32_t y,
                               std::int32_t dragOffset)
{
    // How far the thumb can travel: the track minus the thumb's own height. With a track of 360
    // and a thumb of 144 this is 216.
    const std::int64_t track =
        (std::int64_t(bar.downTop) - bar.upBottom) - (std::int64_t(bar.thumbBottom) - bar.thumbTop);
    // A thumb that fills its track cannot move, and this also keeps the division below from
    // dividing by 0.
    if (track < 1)
        return 0;
    // For total 100, page 40, upBottom 50 and an offset of 4, a pointer at 150 gives 60 * 96 /
    // 216, cut to 26. At the starting pointer position 90 it gives exactly 10, so taking hold of
    // the thumb does not make it jump.
    const double p = static_cast<double>(std::int64_t(scroll.total) - scroll.page)
                     * static_cast<double>(std::int64_t(y) - bar.upBottom - dragOffset) / static_cast<double>(track);
    // The limits only make the cast valid. A pointer above the track still gives a negative
    // position, and one below it can exceed total - page.
    return static_cast<std::int32_t>(std::clamp(std::trunc(p), double(INT32_MIN), double(INT32_MAX)));
}

bool scrollTarget(int code, std::int32_t value, const ScrollState& scroll, std::int32_t wheelLines,
                  std::int64_t& target)
{
    // The scroll bar this frame draws has the values the standard frame's would have for the view.
    const ScrollBarValues values = scrollBarValues(static_cast<std::uint32_t>(std::max(scroll.total, 0)),
                                                   static_cast<std::uint32_t>(std::max(scroll.page, 0)),
                                                   static_cast<std::uint32_t>(std::max(scroll.position, 0)));
    // The position goes in as it stands, while the bar's values were built from numbers raised to
    // at least 0. value is passed for both of the position arguments.
    const std::optional<std::int64_t> to = scrollBarTarget(code, scroll.position, values, value, value, wheelLines);
    // target is left as it was when there is nothing to do, so the caller must look at the result
    // first.
    if (!to)
        return false;
    target = std::max<std::int64_t>(*to, 0);
    return true;
}

bool isTrackedElement(HitRegion r)
{
    switch (r) {
    case HitRegion::ScrollUp:
    case HitRegion::ScrollDown:
    case HitRegion::PageUp:
    case HitRegion::PageDown:
    case HitRegion::Thumb:
    case HitRegion::CloseButton:
    case HitRegion::MaxButton:
    case HitRegion::MinButton:
        return true;
    default:
        return false;
    }
}

// pressElement takes a code of 0 or more as the sign that an element repeats, so the thumb and the
// caption buttons must end up at -1.
int repeatScrollCode(HitRegion r)
{
    switch (r) {
    case HitRegion::ScrollUp:
        return kScrollLineUp;
    case HitRegion::ScrollDown:
        return kScrollLineDown;
    case HitRegion::PageUp:
        return kScrollPageUp;
    case HitRegion::PageDown:
        return kScrollPageDown;
    default:
        return -1;
    }
}

PressStart pressElement(PressTracker& press, HitRegion r, std::int32_t y, const ScrollBarGeometry& bar)
{
    PressStart start;
    // A press elsewhere returns the defaults and leaves the tracker untouched.
    if (!isTrackedElement(r))
        return start;
    start.tracking = true;
    press.pressed = true;
    press.tracked = r;
    start.scrollCode = repeatScrollCode(r);
    if (start.scrollCode >= 0) {
        // The arrows redraw their pushed look even when the view cannot move; the troughs do not.
        start.redrawScroll = r == HitRegion::ScrollUp || r == HitRegion::ScrollDown;
        // Records that the window has a timer to stop later; releaseElement and dropPress report
        // it from this flag.
        press.repeating = true;
        start.timer = kRepeatFirstDelay;
    } else if (r == HitRegion::Thumb) {
        // Keeps the distance from the thumb's top to the pointer, which thumbDragPosition needs: a
        // press at 90 on a thumb starting at 86 stores 4.
        press.dragOffset = y - bar.thumbTop;
        start.redraw = Redraw::ScrollBar;
    } else {
        start.redraw = Redraw::Frame;
    }
    return start;
}

Redraw trackPointer(PressTracker& press, HitRegion r)
{
    const bool arrow = press.tracked == HitRegion::ScrollUp || press.tracked == HitRegion::ScrollDown;
    const bool button = press.tracked == HitRegion::CloseButton || press.tracked == HitRegion::MaxButton
                        || press.tracked == HitRegion::MinButton;
    // The troughs and the thumb keep pressed as it is when the pointer leaves them, so their
    // movement asks for no redraw here.
    if (!arrow && !button)
        return Redraw::Nothing;
    const bool inside = r == press.tracked;
    // Only crossing the element's edge changes the look; moves that stay inside or outside cost no
    // redraw.
    if (inside == press.pressed)
        return Redraw::Nothing;
    press.pressed = inside;
    return arrow ? Redraw::ScrollBar : Redraw::Frame;
}

Release releaseElement(PressTracker& press, HitRegion r, bool captured)
{
    Release out;
    // The timer is dealt with before any early return, so it is reported even when the capture has
    // already gone.
    if (press.repeating) {
        out.killTimer = true;
        press.repeating = false;
    }
    if (!isTrackedElement(press.tracked))
        return out;
    // The element is saved before the tracker is cleared, because the switch below still needs it.
    const HitRegion old = press.tracked;
    press.pressed = false;
    press.tracked = HitRegion::None;
    // Without the capture the press is forgotten and no button acts: the action stays NotTracked.
    if (!captured)
        return out;
    out.releaseCapture = true;
    switch (old) {
    case HitRegion::ScrollUp:
    case HitRegion::ScrollDown:
    case HitRegion::Thumb:
        out.action = ReleaseAction::RedrawScrollBar;
        break;
    case HitRegion::CloseButton:
        // A caption button acts only if the release is over the same button, so moving off it
        // before letting go cancels the press.
        out.action = r == old ? ReleaseAction::Close : ReleaseAction::Nothing;
        break;
    case HitRegion::MaxButton:
        out.action = r == old ? ReleaseAction::ToggleMaximise : ReleaseAction::Nothing;
        break;
    case HitRegion::MinButton:
        out.action = r == old ? ReleaseAction::Minimise : ReleaseAction::Nothing;
        break;
    // Only the two troughs get here. They have no pushed look to take back.
    default:
        out.action = ReleaseAction::Nothing;
        break;
    }
    return out;
}

TimerStep repeatTimerStep(const PressTracker& press, HitRegion r, bool buttonUpPending)
{
    TimerStep step;
    // Off the element the scrolling pauses but next still asks for another tick, so it goes on
    // when the pointer comes back.
    if (r == press.tracked)
        step.scrollCode = repeatScrollCode(press.tracked);
    // With a release waiting, this tick may still scroll, but no further one is asked for.
    step.next = buttonUpPending ? 0 : kRepeatDelay;
    return step;
}

bool dropPress(PressTracker& press)
{
    // Read before the flags are cleared, as the caller learns from it whether to stop the timer.
    // dragOffset may keep its old value, since the next press on the thumb sets it again.
    const bool timer = press.repeating;
    press.pressed = false;
    press.repeating = false;
    press.tracked = HitRegion::None;
    return timer;
}

PartState partState(const FrameLook& look, HitRegion element)
{
    // An inactive window shows no pushed pieces, so this test comes before the one for the press.
    if (!look.active)
        return Inactive;
    // None is excluded because an idle tracker also holds None; otherwise plain pieces could match
    // it and be drawn pushed.
    if (element != HitRegion::None && look.tracked == element && look.pressed)
        return Push;
    return Active;
}

void composeFramePieces(FrameBuffer& fb, const SkinFrame& frame, const FrameLook& look)
{
    if (!frame.skin || !fb.pixels)
        return;
    const FrameMetrics m = frameMetrics(frame);
    const std::int64_t w = frame.width, h = frame.height;
    // The right border is drawn first, so in a window too narrow for both the left one covers it.
    composeSide(fb, frame, look, saturateInt32(w - m.rightWidth), m.rightWidth, PartId::FrameRightTop,
                PartId::FrameRightCenter, PartId::FrameRightBottom);
    composeSide(fb, frame, look, 0, m.leftWidth, PartId::FrameLeftTop, PartId::FrameLeftCenter,
                PartId::FrameLeftBottom);

    // The bottom border: its left piece, the middle, its right piece.
    const PartState plain = partState(look, HitRegion::None);
    const std::int64_t y = h - m.bottomHeight;
    // The same sharing as in composeSide, but across: with w 800 and end pieces of 30 and 40, the
    // middle gets 730 pixels from x 30 and the right piece starts at 760. A narrow window serves
    // the left piece first.
    std::int64_t left = std::max<std::int64_t>(w, 0);
    const std::int64_t leftWidth = std::min<std::int64_t>(left, partWidth(frame, PartId::FrameBottomLeft));
    put(fb, frame, PartId::FrameBottomLeft, plain, 0, y, leftWidth, m.bottomHeight);
    std::int64_t x = leftWidth;
    left -= leftWidth;
    const std::int64_t rightWidth = partWidth(frame, PartId::FrameBottomRight);
    if (left > rightWidth) {
        put(fb, frame, PartId::FrameBottomCenter, plain, x, y, left - rightWidth, m.bottomHeight);
        x += left - rightWidth;
        left = rightWidth;
    }
    if (left > 0)
        put(fb, frame, PartId::FrameBottomRight, plain, x, y, left, m.bottomHeight);

    // The caption's fixed pieces; the title area between them is drawCaption's.
    const std::int64_t ch = m.captionHeight;
    const std::int64_t menu = partWidth(frame, PartId::Menu);
    put(fb, frame, PartId::Menu, plain, 0, 0, menu, ch);
    put(fb, frame, PartId::CaptionLeft, partState(look, HitRegion::Caption), menu, 0,
        partWidth(frame, PartId::CaptionLeft), ch);
    std::int64_t right = w;
    const struct {
        PartId id;
        HitRegion element;
    } pieces[] = {
        {PartId::Close, HitRegion::CloseButton},
        {PartId::Max, HitRegion::MaxButton},
        {PartId::Min, HitRegion::MinButton},
        {PartId::CaptionRight, HitRegion::Caption},
    };
    // The pieces are laid from the right edge inward, and their order must match the button tests
    // in hitTest. When the window is too narrow, right can go below 0 and these pieces cover the
    // menu and the left caption piece drawn earlier.
    for (const auto& piece : pieces) {
        const std::int64_t pw = partWidth(frame, piece.id);
        right -= pw;
        put(fb, frame, piece.id, partState(look, piece.element), right, 0, pw, ch);
    }
}

void composeScrollBar(FrameBuffer& fb, const SkinFrame& frame, const ScrollBarGeometry& bar, const FrameLook& look)
{
    if (frame.scrollHide || !frame.skin || !fb.pixels)
        return;
    const std::int64_t x = bar.left, w = std::int64_t(bar.right) - bar.left;
    const PartState plain = partState(look, HitRegion::None);
    put(fb, frame, PartId::VscrollUp, partState(look, HitRegion::ScrollUp), x, bar.top, w,
        std::int64_t(bar.upBottom) - bar.top);
    // The troughs run from arrow to thumb. At either end of the range one of them has no height,
    // and put then draws nothing.
    put(fb, frame, PartId::VscrollBackground, plain, x, bar.upBottom, w, std::int64_t(bar.thumbTop) - bar.upBottom);
    const PartState thumb = partState(look, HitRegion::Thumb);
    const std::int64_t thumbHeight = std::int64_t(bar.thumbBottom) - bar.thumbTop;
    const std::int64_t endTop = partHeight(frame, PartId::VscrollBarTop);
    const std::int64_t endBottom = partHeight(frame, PartId::VscrollBarBottom);
    // A thumb shorter than its two end pieces is drawn with the centre piece alone, so the ends
    // never overlap. Otherwise a thumb of 144 with ends of 5 leaves 134 rows for the centre.
    if (thumbHeight < endTop + endBottom) {
        put(fb, frame, PartId::VscrollBarCenter, thumb, x, bar.thumbTop, w, thumbHeight);
    } else {
        put(fb, frame, PartId::VscrollBarTop, thumb, x, bar.thumbTop, w, endTop);
        put(fb, frame, PartId::VscrollBarBottom, thumb, x, bar.thumbBottom - endBottom, w, endBottom);
        put(fb, frame, PartId::VscrollBarCenter, thumb, x, bar.thumbTop + endTop, w, thumbHeight - endTop - endBottom);
    }
    put(fb, frame, PartId::VscrollBackground, plain, x, bar.thumbBottom, w,
        std::int64_t(bar.downTop) - bar.thumbBottom);
    put(fb, frame, PartId::VscrollDown, partState(look, HitRegion::ScrollDown), x, bar.downTop, w,
        std::int64_t(bar.bottom) - bar.downTop);
}

bool titleArea(const SkinFrame& frame, AreaRect& area)
{
    // The first width is widened so that the whole sum is made in 64 bits.
    const std::int64_t x0 = std::int64_t(partWidth(frame, PartId::Menu)) + partWidth(frame, PartId::CaptionLeft);
    const std::int64_t fixed = x0 + partWidth(frame, PartId::CaptionRight) + partWidth(frame, PartId::Close)
                               + partWidth(frame, PartId::Max) + partWidth(frame, PartId::Min);
    // A title area of no width also counts as missing, and area is then left unchanged. Past this
    // test both x0 and the remaining width fit the casts below.
    if (fixed >= frame.width)
        return false;
    area.x = static_cast<std::int32_t>(x0);
    area.y = 0;
    area.width = static_cast<std::int32_t>(frame.width - fixed);
    area.height = frameMetrics(frame).captionHeight;
    return true;
}

AreaRect titleTextRect(const SkinFrame& frame, const AreaRect& area, std::int32_t fontHeight)
{
    const FrameMetrics m = frameMetrics(frame);
    AreaRect text;
    text.x = area.x;
    text.width = area.width;
    // Text starts no higher than the bottom border's height, which is also the height of the top
    // resize band in hitTest.
    std::int32_t top = m.bottomHeight;
    // A font that fits is centred in the rest: caption 30, border 6 and font 16 give top 10 and
    // height 20. One that does not fit starts right below the band.
    if (m.captionHeight - m.bottomHeight > fontHeight)
        top = m.bottomHeight + (m.captionHeight - m.bottomHeight - fontHeight) / 2;
    text.y = top;
    text.height = m.captionHeight - top;
    return text;
}

std::uint32_t opaquePixel(std::uint32_t colorref)
{
    // Red and blue change places: 0x00112233 becomes 0xFF332211. The top byte of the input is
    // ignored.
    const std::uint32_t r = colorref & 0xFF, g = (colorref >> 8) & 0xFF, b = (colorref >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void fillArea(FrameBuffer& fb, const AreaRect& area, std::uint32_t pixel)
{
    if (!fb.pixels)
        return;
    const std::int64_t x0 = std::max<std::int64_t>(area.x, 0), y0 = std::max<std::int64_t>(area.y, 0);
    // The far edges are added in 64 bits, so a large area cannot wrap around. An x of -5 with
    // width 20 fills columns 0 to 14, and a negative size leaves x0 >= x1 and fills nothing.
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(area.x) + area.width, fb.width);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(area.y) + area.height, fb.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // Taking the bytes out by shifts fixes their order in memory, lowest first, whatever the
    // machine's byte order.
    const std::uint8_t bytes[kPixelBytes] = {std::uint8_t(pixel), std::uint8_t(pixel >> 8), std::uint8_t(pixel >> 16),
                                             std::uint8_t(pixel >> 24)};
    // Rows follow each other without padding, top row first.
    const std::size_t stride = std::size_t(fb.width) * kPixelBytes;
    for (std::int64_t y = y0; y < y1; ++y) {
        std::uint8_t* d = fb.pixels + std::size_t(y) * stride + std::size_t(x0) * kPixelBytes;
        for (std::int64_t x = x0; x < x1; ++x, d += kPixelBytes)
            std::memcpy(d, bytes, kPixelBytes);
    }
}

void composeBehind(FrameBuffer& fb, const AreaRect& area, const Skin& skin, PartId id, PartState state, RowClip clip)
{
    // put reads nothing but the skin from the frame, so the other fields can stay at their
    // defaults. The skin is only borrowed for this call.
    SkinFrame frame;
    frame.skin = &skin;
    put(fb, frame, id, state, area.x, area.y, area.width, area.height, true, clip);
}

} // namespace vorn
