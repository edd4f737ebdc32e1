#pragma once
// The terminal window whose whole frame is drawn from the skin: a borderless layered popup whose
// caption (menu button, title, minimise, maximise and close buttons), borders, scroll bar and
// terminal text are composed into one 32-bit frame buffer with per-pixel alpha and handed to the
// system with UpdateLayeredWindow. Moving and sizing are left to the system through the hit codes
// of WM_NCHITTEST; the buttons, the window menu and the scroll bar are handled here. The
// arithmetic and the composition live in frame/skinframe.h.

#include <cstdint>
#include <string>

#include "frame/skinframe.h"
#include "window/winbase.h"

namespace vorn {

struct Skin;

class SkinWindow : public WinBase {
public:
    explicit SkinWindow(WindowHost* owner);
    ~SkinWindow() override;

    // A skinned window for tty with the font set of fontIndex at (x, y) (screen pixels or
    // CW_USEDEFAULT); first marks the first window of the program. Null when it could not be made.
    static SkinWindow* create(WindowHost* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first);

    // The operations of WinBase this frame replaces (their places in the table are WinBase's).
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void refresh() override;
    DWORD windowStyle() override;
    DWORD windowExStyle() override;
    FrameKind frameKind() const override;
    void cellsToWindowSize(int& widthOrColumns, int& heightOrRows) override;
    void windowSizeToCells(unsigned& width, unsigned& height) override;
    void cellToClient(int& x, int& y) override;
    GridGeometry windowGrid() const override;
    GridGeometry windowGridAt(unsigned dpi) override;
    void applyDpi(unsigned dpi) override;
    void onCreate(const CREATESTRUCTW* createStruct) override;
    void onNcDestroy() override;
    void onActivate(UINT state, BOOL minimized, HWND otherWindow) override;
    void onVScroll(int code, int amount, bool redraw) override;
    void onMouseMove(int x, int y) override;
    void onLButtonDown(int x, int y) override;
    void onLButtonUp(int x, int y) override;
    void onMButtonDown(int x, int y) override;
    void onMButtonUp(int x, int y) override;
    void onRButtonDown(int x, int y) override;
    void onRButtonUp(int x, int y) override;

    // The operations this frame adds.
    void onTimer(UINT_PTR id);
    LRESULT onNcHitTest(LPARAM lParam);
    void setTitle(const WCHAR* text);
    void drawFrame();
    void drawCaption();
    void drawScrollBar();
    void drawTerminal();
    void present();
    void layoutScrollBar();
    HitRegion hitTest(int x, int y);
    HitRegion cachedHitTest(int x, int y);

    const Skin* skin;
    HBITMAP frameBitmap = nullptr;
    uint8_t* framePixels = nullptr;
    uint32_t frameWidth = 0;
    uint32_t frameHeight = 0;
    HitCache hitCache;
    PressTracker press;
    std::u16string title;
    ScrollState scroll;
    ScrollBarGeometry bar;

private:
    // The frame as the arithmetic sees it now: the skin, the window size, the cell height, the
    // scroll-bar options and the active flag.
    SkinFrame frameState() const;
    FrameLook look() const;
    FrameBuffer frameBuffer() const;
    void releaseFrameBuffer();
    // Composes the rows of the terminal area between window y top and bottom (its whole width)
    // into the frame buffer; drawn is the rectangle written (empty when none).
    void drawTerminalRows(int32_t top, int32_t bottom, RECT& drawn);
    // Hands the frame buffer to the system: the part in dirty, or the whole window when dirty is
    // null or the system does not take a dirty rectangle.
    void presentArea(const RECT* dirty);
    bool wholePresentOnly_ = false;
    // The window menu (the system menu with the program's items) below the menu button, for the
    // button and the popupSysMenu command, which the system cannot serve without a system frame.
    void openWindowMenu();
    // Client coordinates to window coordinates, and window coordinates to those of the terminal
    // area, which the base mouse handlers take.
    void clientToWindow(int& x, int& y) const;
    void windowToTerminal(int& x, int& y) const;
};

} // namespace vorn
