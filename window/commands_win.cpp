#include "window/winbase.h"

#include <algorithm>

#include "config/options.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "session/shelldir.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// The view top the keyboard's scroll commands aim at; the Screen clamps it to its lines.
int64_t scrolledTop(uint16_t id, const Screen& s, int32_t scrollLines)
{
    const int64_t lines = std::max(scrollLines, 1);
    switch (id) {
    case kCmdScrollPageUp:
        return int64_t(s.pageTop) - s.pageH;
    case kCmdScrollPageDown:
        return int64_t(s.pageTop) + s.pageH;
    case kCmdScrollLineUp:
        return int64_t(s.pageTop) - lines;
    case kCmdScrollLineDown:
        return int64_t(s.pageTop) + lines;
    case kCmdScrollTop:
        return 0;
    default:
        return s.bottomTop();
    }
}

} // namespace

bool WinBase::onCommand(uint16_t id)
{
    switch (id) {
    case kCmdScrollPageUp:
    case kCmdScrollPageDown:
    case kCmdScrollLineUp:
    case kCmdScrollLineDown:
    case kCmdScrollTop:
    case kCmdScrollBottom: {
        if (!tty)
            return true;
        bool changed;
        {
            LockGuard guard(tty->lock);
            Screen& s = *tty->currentScreen;
            changed = s.setViewTop(scrolledTop(id, s, app->settings().scrollLines));
        }
        if (changed)
            refresh();
        return true;
    }
    case kCmdPopupMenu:
        showPopupMenu(0, 0, false);
        return true;
    case kCmdPopupSysMenu:
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return true;
    case kCmdCloseWin:
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return true;
    case kCmdNextShell:
    case kCmdPrevShell:
        if (Tty* next = app->findHiddenTty(tty, id == kCmdPrevShell))
            attachTty(next);
        return true;
    case kCmdNewShell:
    case kCmdNewShellWin: {
        if (tty)
            queryShellDirectory(tty->childPid);
        Tty* fresh = app->createTty(nullptr);
        if (const char* home = getEnvironment("HOME"))
            changeDirectory(home);
        if (!fresh)
            return true;
        if (id == kCmdNewShell)
            attachTty(fresh);
        else
            app->createWindow(fresh, fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, isSkinned(), false);
        return true;
    }
    case kCmdOpenWin:
        if (Tty* hidden = app->findHiddenTty(tty, false))
            app->createWindow(hidden, fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, isSkinned(), false);
        return true;
    case kCmdChangeFont0:
    case kCmdChangeFont1:
    case kCmdChangeFont2:
    case kCmdChangeFont3:
        changeFont(static_cast<uint32_t>(id - kCmdChangeFont0) / 16, true);
        return true;
    case kCmdPaste:
        pasteClipboard();
        return true;
    default:
        return false;
    }
}

bool WinBase::isSkinned() { return (windowExStyle() & WS_EX_LAYERED) != 0; }

} // namespace vorn
