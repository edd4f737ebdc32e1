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

// The view moves for the keyboard's scroll commands; bottom is the live page.
uint32_t scrolledTop(uint16_t id, const Screen& s, int32_t scrollLines)
{
    const uint32_t bottom = s.nbLines() > s.pageH ? s.nbLines() - s.pageH : 0;
    const uint32_t lines = static_cast<uint32_t>(std::max(scrollLines, 1));
    switch (id) {
    case kCmdScrollPageUp:
        return s.pageTop > s.pageH ? s.pageTop - s.pageH : 0;
    case kCmdScrollPageDown:
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(s.pageTop) + s.pageH, bottom));
    case kCmdScrollLineUp:
        return s.pageTop > lines ? s.pageTop - lines : 0;
    case kCmdScrollLineDown:
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(s.pageTop) + lines, bottom));
    case kCmdScrollTop:
        return 0;
    default:
        return bottom;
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
            const uint32_t top = scrolledTop(id, s, app->settings().scrollLines);
            changed = top != s.pageTop;
            s.pageTop = top;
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
