// The platform-free halves of a terminal window driven by a sequence the input chooses: presses
// and drags counted into clicks and turned into selections from pointer positions anywhere (the
// grid's cells, its borders, far outside), the scroll bar's values and targets, the keyboard's
// scroll commands, the cell-grid geometry, the snapping of a moved or resized window, the menu
// model, the accelerator table and the clipboard's text and calls. Each step checks what the
// window relies on: counts stay 0 to 2, the view stays inside the lines, conversions go back and
// forth, menus name their items, the clipboard frees every block it does not hand over.
//
// Input: byte 0 the scrollback, then items of one operation byte and eight argument bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/screen_check.h"
#include "window/accelerator.h"
#include "window/clipboard.h"
#include "window/geometry.h"
#include "window/menu.h"
#include "window/mouse.h"
#include "window/scroll.h"
#include "window/snap.h"

namespace {

using namespace vorn;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Args {
    const uint8_t* p;
    int32_t i32(size_t at) const
    {
        int32_t v;
        std::memcpy(&v, p + at, 4);
        return v;
    }
    // Mostly small values, now and then any 32-bit value.
    int32_t pick(size_t at) const { return (p[7] & (1u << at)) ? i32(at % 5) : static_cast<int8_t>(p[at]); }
};

// Clipboard calls that fail where the input says, and count the blocks.
class FakeClipboard final : public ClipboardCalls {
public:
    explicit FakeClipboard(uint8_t failures) : failures_(failures) {}
    ~FakeClipboard()
    {
        for (auto& b : live_)
            std::free(b);
        std::free(held_);
    }
    void* allocate(size_t bytes) override
    {
        if (fails(0))
            return nullptr;
        void* b = std::malloc(bytes);
        sizes_.push_back(bytes);
        live_.insert(b);
        blockSize_ = bytes;
        return b;
    }
    void* lock(void* block) override { return fails(1) ? nullptr : block; }
    void unlock(void*) override {}
    size_t size(void*) override { return blockSize_; }
    void release(void* block) override
    {
        check(live_.erase(block) == 1);
        std::free(block);
    }
    bool open() override
    {
        check(!open_);
        open_ = !fails(2 + opens_++ % 2);
        return open_;
    }
    void close() override
    {
        check(open_);
        open_ = false;
    }
    void pause(unsigned) override {}
    bool empty() override
    {
        check(open_);
        return !fails(4);
    }
    bool hasText() override { return !fails(5); }
    void* getText() override
    {
        check(open_);
        return fails(6) ? nullptr : held_;
    }
    bool setText(void* block) override
    {
        check(open_);
        if (fails(7))
            return false;
        check(live_.erase(block) == 1);
        std::free(held_);
        held_ = block;
        return true;
    }
    // A block another program left, of bytes from the input and an odd size at times.
    void leave(const uint8_t* bytes, size_t n)
    {
        std::free(held_);
        held_ = std::malloc(n ? n : 1);
        if (n)
            std::memcpy(held_, bytes, n);
        blockSize_ = n;
    }
    bool isOpen() const { return open_; }
    size_t liveBlocks() const { return live_.size(); }

private:
    bool fails(int step) const { return failures_ & (1u << step); }
    uint8_t failures_;
    unsigned opens_ = 0;
    bool open_ = false;
    std::set<void*> live_;
    std::vector<size_t> sizes_;
    void* held_ = nullptr;
    size_t blockSize_ = 0;
};

class TextTaker final : public ClipboardReader {
public:
    void take(const std::u16string& text) override { taken = text; }
    std::u16string taken;
};

class Keys final : public KeyState {
public:
    explicit Keys(uint32_t down) : down_(down) {}
    bool isDown(uint16_t vk) const override
    {
        static const uint16_t keys[] = {kVkShift,    kVkControl,  kVkMenu,  kVkLShift, kVkRShift,
                                        kVkLControl, kVkRControl, kVkLMenu, kVkRMenu};
        for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
            if (keys[i] == vk)
                return down_ & (1u << i);
        return false;
    }

private:
    uint32_t down_;
};

void checkMenu(const std::vector<MenuItem>& items, std::set<uint16_t>& ids)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItemKind::separator:
            check(item.items.empty());
            break;
        case MenuItemKind::submenu:
            check(!item.label.empty());
            checkMenu(item.items, ids);
            break;
        case MenuItemKind::command:
            check(!item.label.empty() && item.id != 0 && item.items.empty());
            check(item.hasState || (!item.checked && !item.grayed));
            check(ids.insert(item.id).second); // no id twice
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Screen screen;
    screen.saveLines = data[0] % 50;
    screen.applySaveLines();
    screen.resize(20, 6);
    for (int i = 0; i < 200; ++i)
        screen.writeChar(i % 7 == 0 ? u' ' : static_cast<char16_t>(u'a' + i % 26), 0);

    GridGeometry grid;
    grid.cellWidth = 8;
    grid.cellHeight = 16;
    ClickLimits limits;
    int8_t clickCount = 0;
    uint32_t lastTime = 0;
    int32_t lastX = 0, lastY = 0;
    std::u16string text;

    for (size_t at = 1; at + 9 <= size; at += 9) {
        const uint8_t op = data[at];
        const Args a{data + at + 1};
        switch (op % 12) {
        case 0: { // a left press at a client point
            const uint32_t now = lastTime + static_cast<uint32_t>(a.pick(4));
            int x = a.pick(0), y = a.pick(1);
            const int8_t count = nextClickCount(clickCount, now, lastTime, x, y, lastX, lastY, limits);
            check(count >= 0 && count <= 2);
            check(count == 0 || count == clickCount + 1);
            clickCount = count;
            lastTime = now;
            lastX = x;
            lastY = y;
            clientToCell(grid, x, y);
            screen.selectStart(x, y);
            screen.selectExtend(x, y, static_cast<uint32_t>(clickCount));
            break;
        }
        case 1: { // the pointer moves with the button held
            int x = a.pick(0), y = a.pick(1);
            clientToCell(grid, x, y);
            screen.selectExtend(x, y, static_cast<uint32_t>(clickCount));
            break;
        }
        case 2: // the copy
            screen.selectionText(text);
            check(text.size() <= size_t(screen.nbLines()) * (screen.pageW + 2));
            break;
        case 3: { // a scroll-bar code or the wheel
            static const int codes[] = {kScrollLineUp,
                                        kScrollLineDown,
                                        kScrollPageUp,
                                        kScrollPageDown,
                                        kScrollThumbTrack,
                                        kScrollTop,
                                        kScrollBottom,
                                        kScrollWheelCode,
                                        4,
                                        8};
            const ScrollBarValues bar = scrollBarValues(screen.nbLines(), screen.pageH, screen.pageTop);
            check(bar.min == 0 && bar.max == int32_t(screen.nbLines()) && bar.page == screen.pageH + 1u);
            check(bar.pos >= 0 && bar.pos <= bar.max - int32_t(bar.page) + 1);
            const int code = codes[a.p[6] % 10];
            const std::optional<int64_t> target =
                scrollBarTarget(code, screen.pageTop, bar, a.pick(0), a.pick(1), a.pick(2));
            check(target.has_value() == (code != 4 && code != 8));
            if (target)
                screen.setViewTop(*target);
            break;
        }
        case 4: { // a scroll command of the keyboard
            const ScrollCommand command = static_cast<ScrollCommand>(a.p[0] % 6);
            const uint32_t top = scrollCommandTop(command, screen.pageTop, screen.nbLines(), screen.pageH, a.pick(1));
            check(top <= screen.bottomTop());
            screen.setViewTop(top);
            check(screen.pageTop == top);
            break;
        }
        case 5: // the page is resized
            screen.resize(a.p[0] % 40, a.p[1] % 12);
            break;
        case 6: { // the font and the frame change
            grid.cellWidth = a.p[0] & 0x80 ? static_cast<uint32_t>(a.i32(0)) : a.p[0] % 24;
            grid.cellHeight = a.p[1] % 40;
            grid.lineSpace = static_cast<int8_t>(a.p[2]);
            grid.borderLeft = a.p[3] % 8;
            grid.borderTop = a.p[4] % 8;
            grid.borderRight = a.p[5] % 8;
            grid.borderBottom = a.p[6] % 8;
            grid.insetLeft = -(a.p[7] % 8);
            grid.insetTop = -(a.p[7] % 24);
            grid.insetRight = a.p[7] % 8;
            grid.insetBottom = a.p[7] % 8;
            break;
        }
        case 7: { // cells to a window size and back; a client point to its cell and back
            const int columns = a.p[0] | (a.p[1] & 0x3F) << 8, rows = a.p[2] | (a.p[3] & 0x3F) << 8;
            int width = columns, height = rows;
            cellsToWindowSize(grid, width, height);
            const int64_t wantW = int64_t(columns) * grid.cellWidth + grid.insetRight - grid.insetLeft + grid.borderLeft
                                  + grid.borderRight;
            const int64_t wantH =
                int64_t(rows) * rowHeight(grid) + grid.insetBottom - grid.insetTop + grid.borderTop + grid.borderBottom;
            if (wantW <= std::numeric_limits<int>::max() && wantH <= std::numeric_limits<int>::max()) {
                check(width == wantW && height == wantH);
                unsigned w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
                windowSizeToCells(grid, w, h);
                if (grid.cellWidth)
                    check(w == unsigned(columns));
                if (rowHeight(grid))
                    check(h == unsigned(rows));
            }
            int x = a.pick(4), y = a.pick(5);
            const int px = x, py = y;
            clientToCell(grid, x, y);
            int cx = x, cy = y;
            cellToClient(grid, cx, cy);
            if (grid.cellWidth && px >= grid.borderLeft)
                check(cx <= px && int64_t(px) - cx < grid.cellWidth);
            if (rowHeight(grid) && py >= grid.borderTop)
                check(cy <= py && int64_t(py) - cy < rowHeight(grid));
            break;
        }
        case 8: { // a geometry offset placed on the work area; a move or resize snapped to it
            // Work areas anywhere in half the coordinate range, so that their edges are values.
            const int32_t start = a.pick(0) / 2, end = start + (a.p[1] & 0x7F) * 16;
            const int32_t offset = a.p[6] & 1 ? kNotGiven : a.pick(2);
            const int32_t window = a.p[3] * 4;
            const int32_t placed = placeOnWorkArea(offset, start, end, window);
            if (offset == kNotGiven)
                check(placed == kNotGiven);
            else if (int64_t(end) - start >= 5)
                check(placed >= start && placed <= int64_t(end) - 5);
            ScreenArea work{start, a.pick(4) / 2, end, a.pick(4) / 2 + (a.p[5] & 0x7F) * 16};
            int32_t x = a.pick(2), y = a.pick(3), w = a.p[3] * 8, h = a.p[5] * 8;
            fitToWorkArea(w, h, work);
            check(w <= int64_t(work.right) - work.left && h <= int64_t(work.bottom) - work.top);
            int32_t mx = x, my = y;
            placeRequestedMove(mx, my, w, h, work);
            if (x >= 0)
                check(mx >= work.left);
            check(int64_t(mx) + w <= work.right); // the size fits, so the whole window does
            int32_t kx = x, ky = y;
            keepInsideWorkArea(kx, ky, w, h, work);
            check(kx <= x && int64_t(kx) + w <= std::max<int64_t>(work.right, int64_t(x) + w));
            int32_t fx = x, fy = y;
            keepFarEdges(fx, fy, a.p[1] * 8, a.p[4] * 8, w, h, a.p[6] & 2 ? x : a.pick(1), y);
            break;
        }
        case 9: { // the menu of a window with sessions titled by the input
            MenuState state;
            state.hasTty = a.p[0] & 1;
            state.outputEncoding = a.p[1];
            state.inputEncodings = a.p[2];
            state.modes = static_cast<uint32_t>(a.i32(3));
            state.cjkWidth = a.p[0] & 2;
            state.zOrderMode = a.p[4] % 4;
            state.fontIndex = a.p[5] % 6;
            state.hiddenSession = a.p[0] & 4;
            const size_t sessions = a.p[6] % 20;
            for (size_t k = 0; k < sessions; ++k) {
                MenuSession s;
                for (size_t c = 0; c < (a.p[7] + k * 13) % 70; ++c)
                    s.title.push_back(static_cast<char16_t>(a.p[(c + k) % 8] | (c & 1 ? 0x3000 : 0)));
                s.shownHere = (k == 0);
                s.shownElsewhere = (a.p[k % 8] >> (k % 7)) & 1;
                state.sessions.push_back(s);
            }
            const std::vector<MenuItem> menu = describeMenu(state);
            std::set<uint16_t> ids;
            checkMenu(menu, ids);
            size_t listed = 0;
            for (uint16_t id : ids) {
                size_t index;
                if (sessionListIndex(id, index)) {
                    check(index < sessions);
                    ++listed;
                }
            }
            check(listed <= sessions);
            for (size_t k = 0; k < sessions; ++k)
                check(sessionLabel(k, state.sessions[k].title).size() <= 52); // 49 and "..."
            break;
        }
        case 10: { // the accelerator table, with modifier keys from the input
            Accelerator table[4];
            for (int k = 0; k < 4; ++k) {
                table[k].modifiers = a.p[k];
                table[k].virtualKey = a.p[4 + k] % 4 == 0 ? 0 : static_cast<uint16_t>(0x41 + a.p[4 + k] % 3);
                table[k].command = static_cast<uint16_t>(16 * (k + 1));
            }
            const uint16_t key = static_cast<uint16_t>(0x41 + a.p[7] % 3);
            const uint16_t command = matchAccelerator(table, 4, key, Keys(a.p[7] | a.p[3] << 8));
            if (command) {
                const Accelerator& hit = table[command / 16 - 1];
                check(hit.virtualKey == key);
            }
            break;
        }
        case 11: { // the clipboard: the copy placed, a block read back, calls failing anywhere
            FakeClipboard calls(a.p[0]);
            screen.selectionText(text);
            const bool placed = placeClipboardText(calls, text);
            check(!calls.isOpen());
            check(calls.liveBlocks() == 0);
            check(!placed || !text.empty());
            if (a.p[1] & 1)
                calls.leave(data + at, std::min<size_t>(size - at, a.p[2] % 32));
            TextTaker taker;
            const bool read = readClipboardText(calls, taker);
            check(!calls.isOpen());
            if (read && placed && !(a.p[1] & 1))
                check(taker.taken == text.substr(0, text.find(u'\0')));
            check(taker.taken.find(u'\0') == std::u16string::npos);
            break;
        }
        }
        check(checkScreen(screen));
    }
    return 0;
}
