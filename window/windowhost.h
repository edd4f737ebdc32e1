#pragma once
// What a terminal window needs from the program that owns it: the settings and the drawing
// resources all windows share, the accelerator table, captions, and the lists of sessions and
// windows. The application implements it; a window sees nothing else of the application.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

struct Tty;
struct Options;
struct ColourSet;
struct FontSet;
struct Skin;
class WinBase;

// The background bitmap of the standard frame; no bitmap when none was given or it could not be
// loaded.
struct BackgroundImage {
    HBITMAP bitmap = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// The font and colours of the skinned frame's caption.
struct TitleFontInfo {
    HFONT font = nullptr;
    int32_t height = 0;
    COLORREF foreground = 0;
    COLORREF background = 0;
};

class WindowHost {
public:
    WindowHost() = default;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Settings and shared drawing resources, read once at start-up; those with a size in pixels
    // are made for each resolution a window asks for.
    virtual const Options& settings() const = 0;
    // The resolution new windows draw at (96 on a display of 100 %), the system's at start-up:
    // the option sizes in pixels are at 96 DPI and scale to it. A window that moves to a display
    // of another resolution draws at that one.
    virtual unsigned displayDpi() const = 0;
    virtual const ColourSet& colours() const = 0;
    // One of the font sets at its own size, made for dpi; null for an index beyond them.
    virtual FontSet* fontSetAt(uint32_t index, unsigned dpi) = 0;
    // The face of font set index at a character height of size pixels at 96 DPI, made for dpi
    // (the set itself when that is its own size); null when none can be made.
    virtual FontSet* zoomedFontSet(uint32_t index, int32_t size, unsigned dpi) = 0;
    virtual const BackgroundImage& background() const = 0;
    // The skin drawn at the whole factor for dpi (skinFactorFor), or the nearest smaller factor
    // its parts allow; the skin as loaded below 144 DPI.
    virtual const Skin& skinAt(unsigned dpi) = 0;
    // The caption font of the skinned frame for a window at dpi: titleFontSize at the factor the
    // skin is drawn at there (skinAt), so that the title keeps its place in the skin's caption.
    virtual const TitleFontInfo& titleFont(unsigned dpi) = 0;

    // The command of the accelerator that the key vk matches now; 0 when none does.
    virtual uint16_t findAccelerator(unsigned vk) = 0;
    // The caption of a window showing tty: its place among the sessions and its title.
    virtual std::u16string composeTitle(Tty* tty) = 0;

    // Sessions, in their order, and the windows that show them.
    virtual Tty* createTty(const char* const* command) = 0;
    virtual size_t sessionCount() const = 0;
    virtual Tty* ttyAt(size_t i) = 0;
    // The next session without a window after current (before it when backward); null if none.
    virtual Tty* findHiddenTty(Tty* current, bool backward) = 0;
    // A new window of the given kind for tty; null when it could not be made.
    virtual WinBase* createWindow(Tty* tty, uint32_t fontIndex, int x, int y, bool skinned, bool first) = 0;
    // Called by a window whose HWND is being destroyed.
    virtual void removeWindow(WinBase* window) = 0;
    virtual size_t windowCount() const = 0;
    // The first window that shows tty; null when it is hidden.
    virtual WinBase* windowOf(const Tty* tty) = 0;
    // A window showing a held session (tty->held: ended, kept on screen) had a key pressed: the
    // session is now removed as any ended session is.
    virtual void releaseHeldSession(Tty* tty) = 0;

    // The modal About dialog over owner.
    virtual void showAbout(HWND owner) = 0;

protected:
    ~WindowHost() = default;
};

} // namespace vorn
