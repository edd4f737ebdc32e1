/*
 * Builds and runs the application on one GUI thread. initialize() reads the options, relaunches
 * the process hidden when needed, creates the root window and prepares colours, fonts and skin
 * before the first session and window, which depend on them. run() then pumps messages; sessions
 * post theirs to the root window, whose windowProc() checks that the session is still listed
 * before it touches it. Scaled fonts and skins are made on first request and cached here, so the
 * pointers and references handed out stay owned by App. A session's text and modes are reached
 * under its lock.
 */
#include "app/app.h"

#include <ole2.h>

#include <new>

#include "app/envnames.h"
#include "frame/about.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "session/tty.h"
#include "window/dpi.h"
#include "window/accelerator.h"
#include "window/winbase.h"
#include "window/systemclipboard_win.h"

namespace vorn {

App::App() { buildPalette(colourSet); }

App::~App()
{
    // makeTitleFont() falls back to a stock font, which belongs to the system, so only fonts
    // created here are deleted.
    for (auto& made : titleFonts)
        if (made.second.font && made.second.font != GetStockObject(DEFAULT_GUI_FONT))
            DeleteObject(made.second.font);
    if (backgroundImage.bitmap)
        DeleteObject(backgroundImage.bitmap);
    // After a normal close WM_NCDESTROY has already set rootWindow to null; it is still set here
    // when start-up failed before the message loop ran.
    if (rootWindow)
        DestroyWindow(rootWindow);
}

bool App::initialize(int argc, const char* const* argv)
{
    oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
    if (!options.fillOptions(argc, argv)) {
        exitStatus_ = options.failureStatus;
        return false;
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // relaunchHidden() starts the copy with SW_HIDE, so the copy finds hidden true here and does
    // not relaunch again. Where the relaunch is skipped or fails, this process carries on itself.
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE;
    if (!hidden && relaunchHidden())
        return false;
    if (hidden && getEnvironment(kSavedNamesVariable))
        restoreSavedNames();

    ignoreChildExit();
    setShellEnvironment();

    if (!registerWindowClass(options.background))
        return false;
    rootWindow = CreateWindowExW(0, kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), this);
    if (!rootWindow)
        return false;
    // Posts fail until the notifier knows the root window, so this precedes createTty(), which
    // hands the notifier to the session.
    notifier_.setWindow(rootWindow);

    declareDpiAwareness();
    applyColourOptions();
    for (size_t i = 0; i < kFontSetCount; ++i)
        makeFontSet(fontSets[i], options.font[i].empty() ? nullptr : options.font[i].c_str(),
                    scaleToDpi(options.fontSize[i], dpi_));
    loadBackgroundImage();
    loadSkin(skin, options.skinBitmap.empty() ? nullptr : options.skinBitmap.c_str());

    std::vector<const char*> command;
    for (const std::string& word : options.command)
        command.push_back(word.c_str());
    command.push_back(nullptr);
    Tty* tty = createTty(options.command.empty() ? nullptr : command.data());
    if (tty && !options.title.empty())
        setTitleOption(tty);

    // The first window places itself by the geometry option (createWindowFor).
    if (!tty || !createWindow(tty, 0, CW_USEDEFAULT, CW_USEDEFAULT, options.useSkin != 0, true))
        return false;

    // The directory changes last, after the bitmap and skin files were loaded and the first
    // session was created from the directory the process started in.
    const std::string home = homeDirectory();
    if (!home.empty())
        changeDirectory(home);
    return true;
}

FontSet* App::fontSetAt(uint32_t index, unsigned dpi)
{
    if (index >= kFontSetCount)
        return nullptr;
    return zoomedFontSet(index, options.fontSize[index], dpi);
}

// Looks in three places: the start-up sets when both size and resolution match, then madeSets,
// then a newly made set. With dpi_ 96 and option size 12, a request for index 0, size 12 and dpi 0
// returns fontSets[0], while dpi 144 makes the entry {144, 0, 12}.
FontSet* App::zoomedFontSet(uint32_t index, int32_t size, unsigned dpi)
{
    if (index >= kFontSetCount)
        return nullptr;
    if (dpi == 0)
        dpi = dpi_;
    if (size == options.fontSize[index] && dpi == dpi_)
        return &fontSets[index];
    std::unique_ptr<FontSet>& made = madeSets[{dpi, index, size}];
    if (!made) {
        made.reset(new (std::nothrow) FontSet);
        if (!made)
            return nullptr;
        makeFontSet(*made, options.font[index].empty() ? nullptr : options.font[index].c_str(), scaleToDpi(size, dpi));
    }
    return made.get();
}

// Returns the factor reached, which may be below the one wanted: if 3 is wanted and
// scaleSkinUpTo() manages 2, the entry under key 3 holds factor 2.
unsigned App::skinFactorAt(unsigned dpi)
{
    const unsigned wanted = skinFactorFor(dpi);
    if (wanted <= 1)
        return 1;
    // Made once for each factor wanted.
    const auto made = scaledSkins.try_emplace(wanted);
    ScaledSkin& scaled = made.first->second;
    // Only a new entry is worked on, so a failure is remembered as a null skin and not tried again
    // at each call.
    if (made.second) {
        scaled.skin.reset(new (std::nothrow) Skin);
        scaled.factor = scaled.skin ? scaleSkinUpTo(skin, wanted, *scaled.skin) : 1;
        if (scaled.factor <= 1)
            scaled.skin.reset();
    }
    return scaled.skin ? scaled.factor : 1;
}

// skinFactorAt() must run first: it creates the entry that is then found by the factor wanted, not
// the factor reached.
const Skin& App::skinAt(unsigned dpi) { return skinFactorAt(dpi) > 1 ? *scaledSkins[skinFactorFor(dpi)].skin : skin; }

const TitleFontInfo& App::titleFont(unsigned dpi)
{
    // Keyed by the factor reached, so resolutions that end at the same factor share one font. A
    // map keeps references to its entries valid when others are added, so the returned one lasts.
    const unsigned factor = skinFactorAt(dpi);
    auto found = titleFonts.find(factor);
    if (found == titleFonts.end())
        found = titleFonts.emplace(factor, makeTitleFont(factor)).first;
    return found->second;
}

void App::showStartupMessages()
{
    const std::string text = takeKeptMessages();
    if (text.empty())
        return;
    std::u16string wide;
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0)
        return;
    wide.resize(static_cast<size_t>(n));
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), reinterpret_cast<WCHAR*>(&wide[0]), n);
    MessageBoxW(nullptr, reinterpret_cast<const WCHAR*>(wide.c_str()), L"vorn", MB_OK | MB_ICONERROR);
}

void App::setShellEnvironment()
{
    // An emptied termName leaves no name to give; the shells then get the common xterm.
    const char* term = options.termName.empty() ? "xterm" : options.termName.c_str();
    // Programs read COLORTERM=truecolor as "direct colours are drawn exactly".
    setEnvironment("COLORTERM", "truecolor");
    setEnvironment("TERM", term);
    // Size and terminal description inherited from a parent terminal would not fit the new window.
    unsetEnvironment("LINES");
    unsetEnvironment("COLUMNS");
    unsetEnvironment("TERMCAP");
}

// Overlays the options on the palette the constructor built; only entries 0 to 15 are replaced
// here. Text under either cursor takes the background colour.
void App::applyColourOptions()
{
    const Options& o = options;
    colourSet.foreground = o.foreground;
    colourSet.background = o.background;
    colourSet.cursorText = o.background;
    colourSet.cursorColor = o.cursorColor;
    colourSet.imeCursorText = o.background;
    colourSet.cursorImeColor = o.cursorImeColor;
    colourSet.selectText = contrastColour(o.foreground, o.background, o.selectColor);
    colourSet.selectColor = o.selectColor;
    colourSet.colorBD = o.colorBD;
    colourSet.colorUL = o.colorUL;
    colourSet.colorRV = o.colorRV;
    colourSet.colorBDMode = o.colorBDMode != 0;
    colourSet.colorULMode = o.colorULMode != 0;
    colourSet.colorRVMode = o.colorRVMode != 0;
    for (int i = 0; i < 16; ++i)
        colourSet.palette[i] = o.paletteColour(i);
}

void App::declareDpiAwareness()
{
    // The manifest makes the process per-monitor aware (version 2, else version 1) before it
    // starts. Where it was not read (a loader that ignores it, a host that renamed the program),
    // the same is asked for here: per-monitor aware version 2 where the system has the call,
    // system aware otherwise. Either way the system stretches no bitmap of ours, and the sizes of
    // the options are drawn at the display's resolution. The newer calls are looked up by name,
    // as older systems lack them.
    using GetContext = HANDLE(WINAPI*)();
    using GetAwareness = int(WINAPI*)(HANDLE);
    using SetContext = BOOL(WINAPI*)(HANDLE);
    const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));
    constexpr int kPerMonitorAware = 2;
    bool declared = false;
    if (HMODULE user = GetModuleHandleW(L"user32.dll")) {
        auto context =
            reinterpret_cast<GetContext>(reinterpret_cast<void*>(GetProcAddress(user, "GetThreadDpiAwarenessContext")));
        auto awareness = reinterpret_cast<GetAwareness>(
            reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
        declared = context && awareness && awareness(context()) == kPerMonitorAware;
        if (!declared) {
            if (auto set = reinterpret_cast<SetContext>(
                    reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext"))))
                declared = set(perMonitorV2) != FALSE;
        }
    }
    if (!declared)
        SetProcessDPIAware();
    // Read only after the declaration, since Windows reports a virtual 96 DPI to a process that is
    // not DPI-aware. If no device context is available, dpi_ keeps its initial 96.
    if (HDC dc = GetDC(nullptr)) {
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(nullptr, dc);
        dpi_ = dpi > 0 ? static_cast<unsigned>(dpi) : kBaseDpi;
    }
}

TitleFontInfo App::makeTitleFont(unsigned factor)
{
    TitleFontInfo info;
    // A negative height asks for character height without internal leading; a positive one would
    // mean cell height. Factor 2 scales the size to twice the base resolution.
    HFONT font = CreateFontA(-scaleToDpi(options.titleFontSize, kBaseDpi * factor), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0,
                             options.titleFont.empty() ? nullptr : options.titleFont.c_str());
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    info.font = font;
    if (HDC dc = GetDC(nullptr)) {
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics;
        if (GetTextMetricsW(dc, &metrics))
            info.height = metrics.tmHeight;
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
    }
    info.foreground = options.titleForeground;
    info.background = options.titleBackground;
    return info;
}

void App::loadBackgroundImage()
{
    if (options.backgroundBitmap.empty())
        return;
    const std::string path = toFullNativePath(options.backgroundBitmap);
    auto* bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap)
        return;
    // The image is published only once its size is known, so a set bitmap comes with its width and
    // height; until then this function owns the handle and must delete it on failure.
    BITMAP description;
    if (!GetObjectW(bitmap, sizeof description, &description)) {
        DeleteObject(bitmap);
        return;
    }
    backgroundImage.bitmap = bitmap;
    backgroundImage.width = description.bmWidth;
    backgroundImage.height = description.bmHeight;
}

void App::setTitleOption(Tty* tty)
{
    const std::string& text = options.title;
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0)
        return;
    std::u16string title(static_cast<size_t>(n), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), reinterpret_cast<WCHAR*>(&title[0]), n);
    LockGuard guard(tty->lock);
    tty->title = title;
}

bool App::translatesOwnKey(const MSG& msg) const
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    // The input method's key must go through TranslateMessage, which hands it to the input method.
    if (msg.wParam == VK_PROCESSKEY)
        return false;
    for (const WinBase* window : windows)
        if (window->hwnd == msg.hwnd)
            return true;
    return false;
}

void App::run()
{
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on error; comparing with > 0 ends the loop for
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (routeDialogMessage(msg))
            continue;
        // A terminal window translates its keys itself (onKeyDown) and never reads WM_CHAR: the
        // character message TranslateMessage would queue for such a key is only a detour through
        // the queue before the echo can be painted.
        if (!translatesOwnKey(msg))
            TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void App::shutdown()
{
    for (Tty* tty : ttys) {
        tty->destroyTty();
        delete tty;
    }
    ttys.clear();
    if (oleStarted_)
        OleUninitialize();
    oleStarted_ = false;
}

void App::clipboardRequest(Tty* tty, bool read)
{
    if (read) {
        std::u16string text;
        // The system clipboard is read before the lock is taken, so a slow clipboard does not keep
        // the session locked.
        systemClipboardText(rootWindow, text);
        LockGuard guard(tty->lock);
        tty->answerClipboard(text);
        return;
    }
    std::u16string text;
    {
        LockGuard guard(tty->lock);
        // The swap takes the text and leaves the session's copy empty, so a request handled twice
        // sets the clipboard once; empty text leaves the system clipboard alone.
        text.swap(tty->clipboardText);
    }
    if (!text.empty())
        setSystemClipboardText(rootWindow, text);
}

void App::redrawSession(Tty* tty, WinBase* window)
{
    bool synchronised;
    {
        LockGuard guard(tty->lock);
        synchronised = (tty->modes & MODE_SYNC_OUTPUT) != 0;
    }
    // The timer is touched only when deferring starts or ends. Redraws that arrive in between
    // leave it running, so steady output does not restart the wait. The extra millisecond lets it
    // fire past the limit: a wait of 100 gives a timer of 101.
    const bool wasDeferring = tty->syncGate.deferring();
    const uint64_t now = GetTickCount64();
    if (tty->syncGate.paintNow(synchronised, now))
        window->refresh();
    const UINT_PTR timer = reinterpret_cast<UINT_PTR>(tty);
    if (tty->syncGate.deferring() && !wasDeferring)
        SetTimer(rootWindow, timer, static_cast<UINT>(tty->syncGate.waitMs(now)) + 1, nullptr);
    else if (!tty->syncGate.deferring() && wasDeferring)
        KillTimer(rootWindow, timer);
}

LRESULT App::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= kMsgEnded && message <= kMsgClipboardRead) {
        // A notification may still be queued when its session has gone: look it up before use.
        auto* tty = reinterpret_cast<Tty*>(lParam);
        if (!hasTty(tty))
            return 1;
        if (message == kMsgEnded) {
            sessionEnded(tty);
            return 1;
        }
        if (message == kMsgRedraw)
            tty->redrawHandled();
        if (message == kMsgClipboard || message == kMsgClipboardRead) {
            // Also for a session no window shows: the clipboard is the system's.
            clipboardRequest(tty, message == kMsgClipboardRead);
            return 1;
        }
        WinBase* window = windowOf(tty);
        if (!window)
            return 1;
        // Two 16-bit values are packed into wParam: 0x00180050 gives high 24 and low 80, so a
        // resize request calls resizeToCells(24, 80).
        const unsigned high = static_cast<unsigned>((wParam >> 16) & 0xFFFF);
        const unsigned low = static_cast<unsigned>(wParam & 0xFFFF);
        switch (message) {
        case kMsgRedraw:
            redrawSession(tty, window);
            break;
        case kMsgTitle:
            window->showCaption(composeTitle(tty));
            break;
        case kMsgFontRequest:
            window->changeFont(static_cast<uint32_t>(wParam), false);
            break;
        case kMsgResizeRequest:
            window->resizeToCells(high, low);
            break;
        case kMsgMoveRequest:
            window->moveTo(static_cast<int>(high), static_cast<int>(low));
            break;
        default:
            break;
        }
        return 1;
    }
    if (message == WM_TIMER) {
        // A session's synchronised output waited too long; the timer's id is the session.
        KillTimer(rootWindow, wParam);
        auto* tty = reinterpret_cast<Tty*>(wParam);
        if (!hasTty(tty))
            return 1;
        if (tty->syncGate.limitReached(GetTickCount64())) {
            if (WinBase* window = windowOf(tty))
                window->refresh();
        }
        // Windows timers repeat until killed, and this one was killed above; a gate still
        // deferring, as after an early tick, therefore needs a new timer.
        if (tty->syncGate.deferring())
            SetTimer(rootWindow, wParam, static_cast<UINT>(tty->syncGate.waitMs(GetTickCount64())) + 1, nullptr);
        return 1;
    }
    // Closing the root window ends run(): WM_CLOSE, posted by removeWindow() for the last window,
    // makes DefWindowProcW destroy it, and WM_QUIT follows from here.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 1;
    }
    // With the handle null, ~App() and removeWindow() leave the destroyed window alone.
    if (message == WM_NCDESTROY)
        rootWindow = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void App::showAbout(HWND owner) { showAboutDialog(owner); }

uint16_t App::findAccelerator(unsigned vk)
{
    // The cast to 16 bits below would turn 0x10041 into 0x41, a different key, so larger codes
    // match nothing.
    if (vk > 0xFFFF)
        return 0;
    // The state as of the key message being handled, not the keyboard's now: under load a chord
    // is often released before its key-down is handled.
    KeyboardSnapshot keys;
    BYTE state[KeyboardSnapshot::kKeys];
    if (GetKeyboardState(state))
        keys = KeyboardSnapshot(state);
    return matchAccelerator(options.accelerators.data(), options.accelerators.size(), static_cast<uint16_t>(vk), keys);
}

} // namespace vorn
