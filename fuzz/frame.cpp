// The skinned frame's arithmetic on a skin parsed from the input (the built-in skin when the text
// gives no complete one) at window sizes from the input, zero and huge ones included: metrics,
// the terminal area, the cell-grid conversions, the scroll bar's layout, a hit test across the
// window and around it, the thumb drag and scroll targets, the press tracking of an input-chosen
// sequence of presses, moves, timer ticks and releases, and the composition of the frame buffer,
// whose every write must land inside the buffer (the buffer is exactly the frame's size).
//
// Input: 24 bytes of parameters, then the skin's definition text (read against the built-in
// image). Parse errors go to /dev/null.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/skinframe.h"
#include "quiet.h"
#include "skin/resource.h"
#include "skin/skin.h"

namespace {

using namespace vorn;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Builtin {
    SkinImage image;
    Skin skin;
    bool complete = false;
};

const Builtin& builtin()
{
    static Builtin* b = [] {
        auto* made = new Builtin;
        std::vector<std::uint8_t> png;
        readBuiltinResource(BuiltinResource::SkinImage, png);
        decodePng(made->image, png.data(), png.size());
        made->complete = loadSkin(made->skin, nullptr);
        return made;
    }();
    return *b;
}

// A size: mostly small, sometimes 0, a few thousand or near the 32-bit limit.
std::int32_t sizeFrom(std::uint8_t a, std::uint8_t b)
{
    switch (b >> 6) {
    case 0:
        return a % 64;
    case 1:
        return a + (b & 0x3F) * 16;
    case 2:
        return a % 4;
    default:
        return INT32_MAX - a;
    }
}

bool isRegion(HitRegion r) { return static_cast<std::int32_t>(r) >= 0 && static_cast<std::int32_t>(r) <= 19; }

bool isScrollRegion(HitRegion r)
{
    return r == HitRegion::ScrollUp || r == HitRegion::ScrollDown || r == HitRegion::PageUp || r == HitRegion::PageDown
           || r == HitRegion::Thumb;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    quietStandardError(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kParams = 24;
    if (size < kParams)
        return 0;
    const std::uint8_t* p = data;
    const Builtin& b = builtin();
    if (!b.complete)
        return 0;

    Skin parsed;
    SkinImage image = b.image;
    bool ok =
        parseSkinText(parsed, reinterpret_cast<const char*>(data + kParams), size - kParams, std::string(), image);
    for (int i = 0; ok && i < kPartCount; ++i)
        ok = completePart(parsed.parts[i]);
    ok = ok && isSkinComplete(parsed);
    const Skin& skin = ok ? parsed : b.skin;

    SkinFrame frame;
    frame.skin = &skin;
    frame.width = sizeFrom(p[0], p[1]);
    frame.height = sizeFrom(p[2], p[3]);
    frame.cornerSize = p[4] & 0x80 ? 0xFFFFFFF0u + (p[4] & 0xF) : p[4] % 32;
    frame.scrollHide = p[5] & 1;
    frame.scrollRight = p[5] & 2;
    frame.active = p[5] & 4;

    const FrameMetrics m = frameMetrics(frame);
    check(m.captionHeight >= 0 && m.leftWidth >= 0 && m.rightWidth >= 0 && m.bottomHeight >= 0);
    check(m.scrollWidth >= 0 && (m.scrollWidth == 0 || !frame.scrollHide));
    const AreaRect area = terminalArea(frame);
    check(std::int64_t(area.x) + (area.width > 0 ? area.width : 0) <= std::int64_t(frame.width) || area.width <= 0);

    // The grid conversions.
    GridGeometry grid;
    grid.cellWidth = p[6] % 20;
    grid.cellHeight = p[7] % 40;
    grid.lineSpace = static_cast<std::int8_t>(p[8]) / 8;
    grid.borderLeft = grid.borderTop = grid.borderRight = grid.borderBottom = p[9] % 4;
    int columns = p[10], rows = p[11];
    int width = columns, height = rows;
    skinCellsToWindowSize(frame, grid, width, height);
    unsigned w = static_cast<unsigned>(width < 0 ? 0 : width), h = static_cast<unsigned>(height < 0 ? 0 : height);
    skinWindowSizeToCells(frame, grid, w, h);
    if (grid.cellWidth && width > 0 && width < INT32_MAX)
        check(w == unsigned(columns));
    if (rowHeight(grid) && height > 0 && height < INT32_MAX)
        check(h == unsigned(rows));
    int cx = static_cast<std::int8_t>(p[12]), cy = static_cast<std::int8_t>(p[13]);
    skinCellToClient(frame, grid, cx, cy);

    // The scroll bar for a realistic range (total >= page, 0 <= position <= total - page), and
    // once for any range, which must not break the layout's arithmetic either.
    ScrollState scroll;
    scroll.page = p[14] % 64;
    scroll.total = scroll.page + p[15] * (p[16] & 0x80 ? 1000 : 1);
    scroll.position = scroll.total > scroll.page ? p[16] % (scroll.total - scroll.page + 1) : 0;
    ScrollBarGeometry bar;
    layoutScrollBar(frame, scroll, bar);
    if (!frame.scrollHide && frame.height > 0) {
        check(bar.top <= bar.upBottom && bar.upBottom <= bar.thumbTop && bar.thumbTop <= bar.thumbBottom);
        check((bar.thumbBottom <= bar.downTop && bar.downTop <= bar.bottom) || bar.bottom == bar.top);
        check(bar.right - bar.left == m.scrollWidth);
    }
    {
        ScrollState wild;
        std::memcpy(&wild.total, p + 17, 4);
        wild.page = static_cast<std::int8_t>(p[21]) * 1000;
        wild.position = static_cast<std::int8_t>(p[22]) * 100000;
        ScrollBarGeometry other;
        layoutScrollBar(frame, wild, other);
        (void)thumbDragPosition(wild, other, static_cast<std::int8_t>(p[23]) * 1000, p[22]);
    }

    // A hit test across the window and a little around it.
    const std::int64_t stepX = frame.width / 37 + 1, stepY = frame.height / 29 + 1;
    for (std::int64_t y = -2; y <= std::int64_t(frame.height) + 2; y += stepY) {
        for (std::int64_t x = -2; x <= std::int64_t(frame.width) + 2; x += stepX) {
            const HitRegion r = hitTest(frame, bar, std::int32_t(x), std::int32_t(y));
            check(isRegion(r));
            const bool outside = x < 0 || y < 0 || x >= frame.width || y >= frame.height;
            check(outside == (r == HitRegion::None));
            if (isScrollRegion(r))
                check(!frame.scrollHide && x >= bar.left && x < bar.right);
            const bool inArea = x >= area.x && x < std::int64_t(area.x) + area.width && y >= area.y
                                && y < std::int64_t(area.y) + area.height;
            if (inArea && y >= m.bottomHeight)
                check(r == HitRegion::Client);
        }
    }
    HitCache cache;
    check(cachedHitTest(cache, frame, bar, 1, 1) == hitTest(frame, bar, 1, 1));

    // Press tracking: a short sequence from the parameter bytes.
    PressTracker press;
    for (int step = 0; step < 8; ++step) {
        const std::uint8_t q = p[(step * 3) % kParams] ^ p[(step * 5 + 1) % kParams];
        const std::int32_t y = frame.height ? std::int32_t((q * 7919u) % std::uint32_t(frame.height)) : 0;
        const std::int32_t x = frame.width ? std::int32_t((q * 104729u) % std::uint32_t(frame.width)) : 0;
        const HitRegion r = hitTest(frame, bar, x, y);
        switch (q % 5) {
        case 0: {
            // A press comes after the release of the one before (or after the press was dropped).
            if (press.tracked != HitRegion::None || press.repeating)
                break;
            const PressStart start = pressElement(press, r, y, bar);
            check(start.tracking == isTrackedElement(r));
            check(start.timer == 0 || repeatScrollCode(r) >= 0);
            break;
        }
        case 1:
            trackPointer(press, r);
            break;
        case 2: {
            const TimerStep t = repeatTimerStep(press, r, q & 8);
            check(t.scrollCode == -1 || t.scrollCode == repeatScrollCode(press.tracked));
            break;
        }
        case 3: {
            const bool repeating = press.repeating;
            const Release out = releaseElement(press, r, q & 16);
            check(out.killTimer == repeating && !press.repeating && !press.pressed);
            check(press.tracked == HitRegion::None);
            break;
        }
        case 4:
            dropPress(press);
            check(!press.pressed && !press.repeating && press.tracked == HitRegion::None);
            break;
        }
        check(!press.repeating || repeatScrollCode(press.tracked) >= 0);
        std::int64_t target;
        if (scrollTarget(q % 9, static_cast<std::int8_t>(q), scroll, p[6], target))
            check(target >= 0);
    }

    // The composition, for frames small enough to hold.
    if (frame.width > 0 && frame.height > 0 && std::int64_t(frame.width) * frame.height <= 2048 * 1024) {
        std::vector<std::uint8_t> pixels(std::size_t(frame.width) * frame.height * kPixelBytes, 0);
        FrameBuffer fb{pixels.data(), std::uint32_t(frame.width), std::uint32_t(frame.height)};
        FrameLook look;
        look.active = frame.active;
        look.tracked = press.tracked;
        look.pressed = press.pressed;
        composeFramePieces(fb, frame, look);
        composeScrollBar(fb, frame, bar, look);
        AreaRect title;
        if (titleArea(frame, title)) {
            const AreaRect text = titleTextRect(frame, title, p[7] % 40);
            (void)text;
            fillArea(fb, title, opaquePixel(0x00102030));
        }
        AreaRect any{static_cast<std::int8_t>(p[12]) * 4, static_cast<std::int8_t>(p[13]) * 4, p[14] * 2, p[15] * 2};
        fillArea(fb, any, opaquePixel(0x00FFFFFF));
        composeBehind(fb, any, skin, static_cast<PartId>(p[16] % kPartCount), partState(look, HitRegion::Caption));
        composeBehind(fb, area, skin, PartId::Background, Active);
    }
    clearSkin(parsed);
    return 0;
}
