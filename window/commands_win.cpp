#include "window/winbase.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "session/shelldir.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/encodingitems.h"
#include "window/menu.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// The encoding bit of an "Input" or "Output" item: the first of the three ids is Shift_JIS, then
// EUC-JP and UTF-8, 16 apart.
uint8_t encodingOfItem(uint16_t id, uint16_t first) { return static_cast<uint8_t>(1u << ((id - first) / 16)); }

uint32_t modeOfItem(uint16_t id)
{
    switch (id) {
    case kCmdScrollTtyOutput:
        return MODE_SCROLL_ON_OUTPUT;
    case kCmdScrollTtyKeypress:
        return MODE_SCROLL_ON_KEYPRESS;
    default:
        return MODE_BS_AS_DEL;
    }
}

// A new session with the default shell, started in the current directory of shown's shell when
// that can be found; the process's own directory is the home directory again afterwards.
Tty* createTtyBeside(Tty* shown, WindowHost& app)
{
    if (shown)
        queryShellDirectory(shown->childPid);
    Tty* fresh = app.createTty(nullptr);
    if (const char* home = getEnvironment("HOME"))
        changeDirectory(home);
    return fresh;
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
    case kCmdScrollBottom:
        scrollByCommand(id);
        return true;
    case kCmdPopupMenu:
        showPopupMenu(0, 0, false);
        return true;
    case kCmdPopupSysMenu:
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return true;
    case kCmdFind:
        openFindDialog();
        return true;
    case kCmdPrevPrompt:
    case kCmdNextPrompt:
    case kCmdSelectOutput:
        promptCommand(id);
        return true;
    case kCmdNextShell:
    case kCmdPrevShell:
        if (Tty* next = app->findHiddenTty(tty, id == kCmdPrevShell))
            attachTty(next);
        return true;
    case kCmdNewShell:
    case kCmdNewShellWin:
        if (Tty* fresh = createTtyBeside(tty, *app)) {
            if (id == kCmdNewShell)
                attachTty(fresh);
            else
                app->createWindow(fresh, fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, isSkinned(), false);
        }
        return true;
    case kCmdOpenWin:
        if (Tty* hidden = app->findHiddenTty(tty, false))
            app->createWindow(hidden, fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, isSkinned(), false);
        return true;
    case kCmdCloseWin:
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return true;
    case kCmdInputSjis:
    case kCmdInputEucJp:
    case kCmdInputUtf8:
        if (tty) {
            LockGuard guard(tty->lock);
            applyInputItem(encodingOfItem(id, kCmdInputSjis), tty->outputEncoding, tty->inputEncodings);
        }
        return true;
    case kCmdOutputSjis:
    case kCmdOutputEucJp:
    case kCmdOutputUtf8:
        if (tty) {
            LockGuard guard(tty->lock);
            applyOutputItem(encodingOfItem(id, kCmdOutputSjis), tty->outputEncoding, tty->inputEncodings);
        }
        return true;
    case kCmdScrollTtyOutput:
    case kCmdScrollTtyKeypress:
    case kCmdBsAsDel:
        if (tty) {
            LockGuard guard(tty->lock);
            tty->setMode('t', modeOfItem(id));
        }
        return true;
    case kCmdReverseVideo:
        if (tty) {
            {
                LockGuard guard(tty->lock);
                tty->setMode('t', MODE_REVERSE_VIDEO);
            }
            refresh();
        }
        return true;
    case kCmdCjkWidth:
        if (tty) {
            LockGuard guard(tty->lock);
            tty->cjkWidth = !tty->cjkWidth;
        }
        return true;
    case kCmdReset:
        if (tty) {
            {
                LockGuard guard(tty->lock);
                tty->resetTty(true, true);
            }
            refresh();
        }
        return true;
    case kCmdChangeWindowStyle:
        // On success this object is gone: nothing of it may be touched afterwards.
        changeWindowStyle();
        return true;
    case kCmdZOrderNormal:
        zOrderMode = 0;
        SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSENDCHANGING | SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return true;
    case kCmdZOrderTop:
        zOrderMode = 1;
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return true;
    case kCmdZOrderBottom:
        zOrderMode = 2;
        SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return true;
    case kCmdChangeFont0:
    case kCmdChangeFont1:
    case kCmdChangeFont2:
    case kCmdChangeFont3:
        changeFont(static_cast<uint32_t>(id - kCmdChangeFont0) / 16, true);
        return true;
    case kCmdCopy:
        // The selection is on the clipboard since the left button went up; only a right-click
        // popup stretches it first (showPopupMenu).
        return true;
    case kCmdPaste:
        pasteClipboard();
        return true;
    case kCmdAbout:
        app->showAbout(hwnd);
        return true;
    default: {
        size_t index = 0;
        if (!sessionListIndex(id, index) || index >= app->sessionCount())
            return false;
        if (Tty* chosen = app->ttyAt(index))
            attachTty(chosen);
        return true;
    }
    }
}

bool WinBase::isSkinned() { return (windowExStyle() & WS_EX_LAYERED) != 0; }

} // namespace vorn
