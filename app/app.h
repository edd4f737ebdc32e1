#pragma once
// The application object: the settings, colours, fonts, background image and skin every window
// draws with, the lists of sessions and windows, and the hidden root window that receives every
// session's notifications and hands each to the window showing that session.

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "app/notifier_win.h"
#include "config/options.h"
#include "core/colours.h"
#include "gdi/fontset.h"
#include "skin/skin.h"
#include "window/winbase.h"
#include "window/windowhost.h"

namespace vorn {

struct Tty;

class App : public WinClassBase, public WindowHost {
public:
    App();
    ~App() override;

    // The start-up sequence; false when the process is to end now.
    bool initialize(int argc, const char* const* argv);
    // Runs the message loop until WM_QUIT.
    void run();
    // Whether msg is a key press for a terminal window, which translates it itself: the loop then
    // leaves out TranslateMessage (no WM_CHAR is queued). The input method's VK_PROCESSKEY is not.
    bool translatesOwnKey(const MSG& msg) const;
    // Destroys every session and ends OLE.
    void shutdown();
    // Where the process has no standard error, the messages of start-up (invalid arguments, a
    // skin that did not load) in one message box titled "vorn"; nothing when there were none.
    void showStartupMessages();
    // The process's exit status: 2 after an invalid argument, else 0.
    int exitStatus() const { return exitStatus_; }

    // The root window's procedure.
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // What the windows see of the application.
    const Options& settings() const override { return options; }
    unsigned displayDpi() const override { return dpi_; }
    const ColourSet& colours() const override { return colourSet; }
    FontSet* fontSetAt(uint32_t index, unsigned dpi) override;
    FontSet* zoomedFontSet(uint32_t index, int32_t size, unsigned dpi) override;
    const BackgroundImage& background() const override { return backgroundImage; }
    const Skin& skinAt(unsigned dpi) override;
    const TitleFontInfo& titleFont(unsigned dpi) override;
    uint16_t findAccelerator(unsigned vk) override;
    std::u16string composeTitle(Tty* tty) override;
    Tty* createTty(const char* const* command) override;
    size_t sessionCount() const override { return ttys.size(); }
    Tty* ttyAt(size_t i) override;
    Tty* findHiddenTty(Tty* current, bool backward) override;
    WinBase* createWindow(Tty* tty, uint32_t fontIndex, int x, int y, bool skinned, bool first) override;
    void removeWindow(WinBase* window) override;
    size_t windowCount() const override { return windows.size(); }
    WinBase* windowOf(const Tty* tty) override;
    void releaseHeldSession(Tty* tty) override;
    void showAbout(HWND owner) override;

    void sessionEnded(Tty* tty);
    // A redraw notification: the window refreshes now, or later while the session's program
    // synchronises its output (a timer on the root window, with the session as its id, ends the wait).
    void redrawSession(Tty* tty, WinBase* window);
    // OSC 52: the session's text onto the system clipboard, or the clipboard's text to the session.
    void clipboardRequest(Tty* tty, bool read);
    void refreshTitles();
    // Whether tty is one of the listed sessions (notifications may outlive their session).
    bool hasTty(const void* tty) const;

    HWND rootWindow = nullptr;
    int exitStatus_ = 0;
    std::vector<Tty*> ttys;
    std::vector<WinBase*> windows;
    ColourSet colourSet;
    // The font sets at their own sizes at the start-up resolution (dpi_).
    std::array<FontSet, kFontSetCount> fontSets;
    // The other font sets that windows asked for, made once each: zoomed sizes and other
    // resolutions, by (dpi, index, size at 96 DPI).
    std::map<std::tuple<unsigned, uint32_t, int32_t>, std::unique_ptr<FontSet>> madeSets;
    Options options;
    BackgroundImage backgroundImage;
    // The skin as loaded, and its larger pictures made for windows on displays of high resolution:
    // at the factor of the resolution, or the largest below it that the parts allow.
    Skin skin;
    struct ScaledSkin {
        unsigned factor = 1;
        std::unique_ptr<Skin> skin; // null when no factor above 1 is allowed
    };
    std::map<unsigned, ScaledSkin> scaledSkins; // by the factor wanted
    // The caption fonts made, by the skin's factor.
    std::map<unsigned, TitleFontInfo> titleFonts;

private:
    bool relaunchHidden();
    void setShellEnvironment();
    void applyColourOptions();
    // Declares the process DPI-aware and reads the display's resolution into dpi_.
    void declareDpiAwareness();
    // The factor skinAt(dpi) draws the skin at.
    unsigned skinFactorAt(unsigned dpi);
    TitleFontInfo makeTitleFont(unsigned factor);
    void loadBackgroundImage();
    void setTitleOption(Tty* tty);

    RootNotifier notifier_;
    // The process's first session while it lives: when its program cannot be executed, its
    // window keeps showing the message until a key or close.
    Tty* firstSession_ = nullptr;
    bool firstSessionMade_ = false;
    bool oleStarted_ = false;
    // The system's resolution, read at start-up after the process declared itself DPI-aware.
    unsigned dpi_ = 96;
};

} // namespace vorn
