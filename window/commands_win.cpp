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

bool WinBase::onCommand(uint16_t id)
{
    switch (id) {
    case kCmdScrollPageUp:
    case kCmdScrollPageDown:
    case kCmdScrollLineUp:
    case kCmdScrollLineDown:
    case kCmdScrollTop:
    case kCmdScrollBottom:
        scrollByCommand(id);
        return true;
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
