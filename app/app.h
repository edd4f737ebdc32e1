#pragma once
// The application object: the settings, colours, fonts, background image and skin every window
// draws with, the lists of sessions and windows, and the hidden root window that receives every
// session's notifications and hands each to the window showing that session.

// std::min and std::max must stay usable next to the Win32 headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/notifier_win.h"
#include "config/options.h"
#include "core/colours.h"
#include "core/fontset.h"
#include "skin/skin.h"
#include "window/winbase.h"

namespace vorn {

struct Tty;

struct BackgroundImage {
    HBITMAP bitmap = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

struct TitleFontInfo {
    HFONT font = nullptr;
    int32_t height = 0;
    COLORREF foreground = 0;
    COLORREF background = 0;
};

class App : public WinClassBase {
public:
    App();
    ~App() override;

    // The start-up sequence; false when the process is to end now.
    bool initialize(int argc, const char* const* argv);
    // Runs the message loop until WM_QUIT.
    void run();
    // Destroys every session and ends OLE.
    void shutdown();

    // The root window's procedure.
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Sessions and windows.
    Tty* createTty(const char* const* command);
    WinBase* createWindow(Tty* tty, uint32_t fontIndex, int x, int y, bool skinned, bool first);
    void removeWindow(WinBase* window);
    void sessionEnded(Tty* tty);
    Tty* findHiddenTty(Tty* current, bool backward);
    Tty* ttyAt(size_t i);
    std::u16string composeTitle(Tty* tty);
    void refreshTitles();

    // The command of the accelerator that the key vk matches now; 0 when none does.
    uint16_t findAccelerator(unsigned vk);

    // The first window that shows tty; null when it is hidden.
    WinBase* windowOf(const Tty* tty);
    // Whether tty is one of the listed sessions (notifications may outlive their session).
    bool hasTty(const void* tty) const;

    HWND rootWindow = nullptr;
    std::vector<Tty*> ttys;
    std::vector<WinBase*> windows;
    ColourSet colourSet;
    std::array<FontSet, kFontSetCount> fontSets;
    Options options;
    BackgroundImage backgroundImage;
    Skin skin;
    TitleFontInfo titleFontInfo;

private:
    bool relaunchHidden();
    void setShellEnvironment();
    void applyColourOptions();
    void makeTitleFont();
    void loadBackgroundImage();
    void setTitleOption(Tty* tty);

    RootNotifier notifier_;
    bool oleStarted_ = false;
};

} // namespace vorn
