#pragma once
// The terminal window with the system's standard frame: all of WinBase, except that it paints
// through an off-screen bitmap and can lay the background bitmap under the text.

#include <cstdint>
#include <vector>

#include "window/winbase.h"

namespace vorn {

class Window : public WinBase {
public:
    explicit Window(WindowHost* owner);
    ~Window() override;

    // A window for tty with the font set of fontIndex at (x, y) (screen pixels or CW_USEDEFAULT);
    // first marks the first window of the program. Null when the window could not be made.
    static Window* create(WindowHost* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first);

    void refresh() override;
    void onPaint() override;

private:
    // A small change is drawn at once into the window's own device context; false when the
    // window cannot be drawn into now (the caller then invalidates).
    bool paintNow(const RECT& area);
    // Draws area of the client (background, then text) into the off-screen bitmap and copies it to dc.
    void paintArea(HDC dc, const RECT& area);
    // The off-screen bitmap, kept from one paint to the next while the client area keeps its size
    // (making one costs more than drawing a changed row).
    HDC surface_ = nullptr;
    HBITMAP surfaceBitmap_ = nullptr;
    HGDIOBJ surfaceOldBitmap_ = nullptr;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    HDC surfaceFor(HDC dc, int width, int height);
    void freeSurface();
};

} // namespace vorn
