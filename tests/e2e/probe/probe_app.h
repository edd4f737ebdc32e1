#pragma once

// What the probes that run vorn's windows in their own process share: the App as vorn's start
// makes it (the window class, the first font set, the built-in skin, the root window), a session
// without a shell, and the message pump between steps.

#include <windows.h>

#include <cstdint>

#include "app/app.h"
#include "gdi/fontset.h"
#include "session/tty.h"
#include "skin/skin.h"
#include "window/winbase.h"

namespace probe {

// Dispatches every message waiting for this thread.
inline void pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The App with its window class, first font set, built-in skin and root window; null when the
// window class does not register.
inline vorn::App* makeApp()
{
    auto* app = new vorn::App();
    if (!vorn::registerWindowClass(app->options.background))
        return nullptr;
    vorn::makeFontSet(app->fontSets[0], nullptr, app->options.fontSize[0]);
    vorn::loadSkin(app->skin, nullptr);
    app->rootWindow = CreateWindowExW(0, vorn::kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    return app;
}

// A session of columns x rows without a shell, added to the App's sessions.
inline vorn::Tty* addSession(vorn::App& app, uint32_t columns, uint32_t rows)
{
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->resizeScreens(columns, rows);
    }
    app.ttys.push_back(tty);
    return tty;
}

} // namespace probe
