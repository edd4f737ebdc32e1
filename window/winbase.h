#pragma once
// The terminal window class tree. One window class, "vornWindowClass", serves every terminal window
// and the application's hidden root window; routeMessage finds the object bound to an HWND and
// hands it the message through the virtual windowProc. Window kinds differ only by overriding the
// virtual operations below.

#include <windows.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "core/render.h"
#include "window/geometry.h"

namespace vorn {

class WindowHost;
struct Tty;
struct FontSet;
struct FindDialog;

// Also the name the root window is created with.
constexpr const WCHAR* kWindowClassName = L"vornWindowClass";

class WinClassBase {
public:
    WinClassBase() = default;
    WinClassBase(const WinClassBase&) = delete;
    WinClassBase& operator=(const WinClassBase&) = delete;
    virtual ~WinClassBase() = default;
    virtual LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // The bound window; set by routeMessage when WM_CREATE arrives.
    HWND hwnd = nullptr;
};

// Registers "vornWindowClass" with a solid background brush of colour background (a COLORREF).
bool registerWindowClass(COLORREF background);
// The class's window procedure: binds the object given as creation parameter at WM_CREATE.
LRESULT CALLBACK routeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Hands a message meant for an open Find dialog to that dialog (IsDialogMessageW); true when it took
// it, and the message loop then neither translates nor dispatches it.
bool routeDialogMessage(MSG& msg);

// The two frames a terminal window is shown in.
enum class FrameKind { standard, skinned };

class WinBase : public WinClassBase {
public:
    explicit WinBase(WindowHost* owner);
    ~WinBase() override;

    // The operations a frame may replace, in their order.
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void refresh();
    virtual void pasteText(const WCHAR* text);
    virtual void dropFiles(HDROP drop, bool swapPathStyle);
    virtual DWORD windowStyle();
    virtual DWORD windowExStyle();
    virtual FrameKind frameKind() const;
    virtual void cellsToWindowSize(int& widthOrColumns, int& heightOrRows);
    virtual void windowSizeToCells(unsigned& width, unsigned& height);
    virtual void cellToClient(int& x, int& y);
    // The grid with the frame around it, as the conversions of cells and window sizes see it.
    virtual GridGeometry windowGrid() const;
    // The same for the window at resolution dpi: its font set, line spacing, internal border and
    // frame made for dpi.
    virtual GridGeometry windowGridAt(unsigned dpi);
    // Takes the font set, line spacing, internal border and frame metrics for resolution dpi.
    virtual void applyDpi(unsigned dpi);
    virtual void onCreate(const CREATESTRUCTW* createStruct);
    virtual void onNcDestroy();
    virtual void onActivate(UINT state, BOOL minimized, HWND otherWindow);
    virtual void onWindowPosChanging(WINDOWPOS* position);
    virtual void onKeyDown(UINT virtualKey, LPARAM lParam, bool system);
    virtual void onVScroll(int code, int amount, bool redraw);
    virtual void onMouseWheel(int notches);
    virtual void onMouseMove(int x, int y);
    virtual void onLButtonDown(int x, int y);
    virtual void onLButtonUp(int x, int y);
    virtual void onMButtonDown(int x, int y);
    virtual void onMButtonUp(int x, int y);
    virtual void onRButtonDown(int x, int y);
    virtual void onRButtonUp(int x, int y);
    virtual void onImeNotify(WPARAM wParam, LPARAM lParam);
    virtual void onPaint();
    virtual bool onCommand(uint16_t id);

    // Operations every frame shares.
    // The frame's insets for the style at dpi (0: the window's own resolution).
    void frameInsets(RECT* out, DWORD style, DWORD exStyle, unsigned dpi = 0);
    void clientToCell(int& x, int& y);
    void copySelection();
    void pasteClipboard();
    void showPopupMenu(int column, int row, bool atMouse);
    void buildMenu(HMENU menu, int position);
    uint8_t modifierState();
    void onClose();
    void onImeChar(WCHAR ch);
    void updateImeFont();
    void onImeStartComposition();

    // Makes the Win32 window for tty (x, y: screen pixels or CW_USEDEFAULT). The first window of
    // the program places itself by the geometry option instead of x and y. False when tty is
    // null or the window cannot be made; the creator then deletes the object.
    bool createWindowFor(Tty* shown, uint32_t index, int x, int y, bool first);
    // A new window of frame F for tty, made by createWindowFor; null when either step fails.
    template <class F>
    static F* createFrame(WindowHost* owner, Tty* shown, uint32_t index, int x, int y, bool first)
    {
        F* window = new (std::nothrow) F(owner);
        if (window && !window->createWindowFor(shown, index, x, y, first)) {
            delete window;
            return nullptr;
        }
        return window;
    }
    // Shows another session; null destroys the window.
    void attachTty(Tty* shown);
    // Lets go of the shown session, which is being destroyed: nothing reaches it afterwards, until
    // attachTty shows another.
    void forgetTty() { tty = nullptr; }
    // Puts text in the window's caption.
    void showCaption(const std::u16string& text);

    // Requests of the shown session, forwarded by the root window.
    void changeFont(uint32_t index, bool keepOnScreen);
    // The window's font one pixel larger (steps > 0) or smaller (< 0), within kMinZoomSize ..
    // kMaxZoomSize, or back to the font set's own size (0); the grid stays, the window grows or
    // shrinks.
    void zoomFont(int steps);
    static constexpr int32_t kMinZoomSize = 6;
    static constexpr int32_t kMaxZoomSize = 72;
    void resizeToCells(unsigned columns, unsigned rows);
    void moveTo(int x, int y);

    // Replaces this window by one of the other frame for the same session, keeping its maximised
    // state and z-order mode. This object is gone afterwards when it returns true; false when
    // there is no session or the new window could not be made (this one then stays).
    bool changeWindowStyle();

    // The "&Copy" of a popup opened by the right button at (column, row): the selection is
    // stretched to that cell, then copied.
    void copyToCell(int column, int row);
    // The keyboard's scroll commands (the ids scrollPageUp .. scrollBottom).
    void scrollByCommand(uint16_t id);
    // The Find dialog: opened, or brought forward when it is open; its Find Next and its closing
    // arrive as the registered FINDMSGSTRING message.
    void openFindDialog();
    void onFindMessage(LPARAM lParam);
    void closeFindDialog();
    // prevPrompt, nextPrompt and selectOutput.
    void promptCommand(uint16_t id);

    HMENU popupHandle = nullptr;
    FindDialog* findDialog = nullptr;
    int32_t posX = 0;
    int32_t posY = 0;
    uint8_t zOrderMode = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    RECT insets = {0, 0, 0, 0};
    WindowHost* app;
    Tty* tty = nullptr;
    FontSet* fontSet = nullptr;
    uint32_t fontIndex = 0;
    unsigned windowDpi = 96; // the resolution the window draws at
    int32_t zoomSize = 0;    // the character height of the zoomed font, 0 while the set's own
    int32_t lineSpace = 0;
    int32_t borderLeft = 1;
    int32_t borderTop = 1;
    int32_t borderRight = 1;
    int32_t borderBottom = 1;
    bool scrollHide = false;
    bool scrollRight = false;
    bool active = false;
    bool imeOpen = false;
    bool leftDown = false;
    int8_t clickCount = 0;
    int32_t lastClickX = 0;
    int32_t lastClickY = 0;
    uint32_t lastClickTime = 0;

protected:
    // The cell grid as the geometry arithmetic sees it.
    GridGeometry grid() const;
    // Shows the window in font set shown (one of the App's), keeping the grid.
    void showFontSet(FontSet* shown, bool keepOnScreen);
    // Line spacing and internal border of the options for a font index.
    void takeFontOptions(uint32_t index);
    // The frame-metrics change of WM_SETTINGCHANGE: keep the cell grid under the new frame.
    void onSettingChange(WPARAM wParam);
    // WM_DPICHANGED, and a window made on a display of another resolution than assumed: the
    // window draws at dpi and keeps its cell grid at the top-left corner of suggested (null: where
    // it is); a maximised window takes suggested as it is.
    void onDpiChanged(unsigned dpi, const RECT* suggested);
    // WM_GETDPISCALEDSIZE: the outer size that keeps the cell grid at dpi, into size; false for a
    // maximised or minimised window, which the system scales itself.
    bool onGetDpiScaledSize(unsigned dpi, SIZE* size);
    // The window menu of WM_INITMENUPOPUP: rebuild the program's items after Close.
    void onInitMenuPopup(HMENU menu, LPARAM lParam);
    // Draws the shown session's page into dc, a client area of width x height pixels, inside the
    // internal border; the background is the caller's.
    void drawTextArea(HDC dc, int width, int height);

    // Painting what changed. A refresh invalidates the rows the Screen marked and the old and new
    // cursor cells; the whole client area when anything else that shapes the picture differs from
    // what the last whole paint showed. onPaint calls preparePaint before BeginPaint and
    // notePaintedCursor while it draws, under the session's lock.
    struct PaintedView {
        const void* screen = nullptr;
        const FontSet* fontSet = nullptr;
        uint32_t flags = 0;
        int32_t lineSpace = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const PaintedView& o) const
        {
            return screen == o.screen && fontSet == o.fontSet && flags == o.flags && lineSpace == o.lineSpace
                   && width == o.width && height == o.height;
        }
    };
    PaintedView currentView(); // with the session's lock held
    void preparePaint();
    void notePaintedCursor();
    // The client rectangle of rows x columns cells from (column, row), the whole width when columns
    // is negative; false when row is not in the view.
    bool cellsRect(int column, int row, int columns, int rows, RECT& rect);
    void invalidateRects(const std::vector<RECT>& rects);
    // What a refresh must draw: true for the whole client area, otherwise the client rectangles
    // of the rows the Screen marked and of the old and new cursor cells, in rects (none when
    // nothing changed). Takes the Screen's damage record; info gets the scroll bar's values.
    bool takeRedraw(std::vector<RECT>& rects, SCROLLINFO& info);
    // Sets the system scroll bar to info unless it shows that already (nothing while hidden).
    void showScrollInfo(const SCROLLINFO& info);
    // Links under the pointer (links_win.cpp). updateLinkHover takes the pointer's position as
    // onMouseMove does and draws the link under it underlined while ctrl is held; ctrlClick opens
    // the link under a left press with modifiers, and says whether the press is then done with
    // (a Ctrl + click is never reported nor selects).
    void updateLinkHover(int x, int y, bool ctrl);
    bool ctrlClick(int x, int y, uint8_t modifiers);
    int pointerX_ = -1;
    int pointerY_ = -1;
    PaintedView painted_;
    RunRecord paintRuns_; // the runs of the paint in progress
    int paintedCursorColumn_ = -1;
    int paintedCursorRow_ = -1;

private:
    // The commands onCommand carries out, one row each (commands_win.cpp); the menu's session
    // list is the only range of ids outside the table.
    struct CommandRow {
        uint16_t id;
        void (*run)(WinBase& window, uint16_t id);
    };
    static const CommandRow commandTable[];
    // What the rows share: the next or previous hidden session; the encoding of an "Input" or
    // "Output" item; a mode switched by an item, with a repaint when it changes the picture.
    void showOtherSession(bool backward);
    void chooseInputEncoding(uint16_t id);
    void chooseOutputEncoding(uint16_t id);
    void toggleMode(uint32_t mode, bool redraw);
    // The notification bits of a key or character sent to the session: a moved view is repainted
    // here, the rest is handed to the session's notify.
    void notifyFromInput(uint8_t bits);
};

} // namespace vorn
