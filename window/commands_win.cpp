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

// The font index of a "Font" item: the four ids are 16 apart.
uint32_t fontOfItem(uint16_t id) { return static_cast<uint32_t>(id - kCmdChangeFont0) / 16; }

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

// One row per command: what a window does for the id. A row may serve several ids that differ
// only in an argument the handler takes from the id (the encodings, the fonts).
const WinBase::CommandRow WinBase::commandTable[] = {
    {kCmdScrollPageUp, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdScrollPageDown, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdScrollLineUp, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdScrollLineDown, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdScrollTop, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdScrollBottom, [](WinBase& w, uint16_t id) { w.scrollByCommand(id); }},
    {kCmdPopupMenu, [](WinBase& w, uint16_t) { w.showPopupMenu(0, 0, false); }},
    {kCmdPopupSysMenu, [](WinBase& w, uint16_t) { PostMessageW(w.hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' '); }},
    {kCmdNextShell, [](WinBase& w, uint16_t) { w.showOtherSession(false); }},
    {kCmdPrevShell, [](WinBase& w, uint16_t) { w.showOtherSession(true); }},
    {kCmdFind, [](WinBase& w, uint16_t) { w.openFindDialog(); }},
    {kCmdPrevPrompt, [](WinBase& w, uint16_t id) { w.promptCommand(id); }},
    {kCmdNextPrompt, [](WinBase& w, uint16_t id) { w.promptCommand(id); }},
    {kCmdSelectOutput, [](WinBase& w, uint16_t id) { w.promptCommand(id); }},
    {kCmdNewShell,
     [](WinBase& w, uint16_t) {
         if (Tty* fresh = createTtyBeside(w.tty, *w.app))
             w.attachTty(fresh);
     }},
    {kCmdNewShellWin,
     [](WinBase& w, uint16_t) {
         if (Tty* fresh = createTtyBeside(w.tty, *w.app))
             w.app->createWindow(fresh, w.fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, w.frameKind() == FrameKind::skinned, false);
     }},
    {kCmdOpenWin,
     [](WinBase& w, uint16_t) {
         if (Tty* hidden = w.app->findHiddenTty(w.tty, false))
             w.app->createWindow(hidden, w.fontIndex, CW_USEDEFAULT, CW_USEDEFAULT, w.frameKind() == FrameKind::skinned, false);
     }},
    {kCmdCloseWin, [](WinBase& w, uint16_t) { PostMessageW(w.hwnd, WM_CLOSE, 0, 0); }},
    {kCmdInputSjis, [](WinBase& w, uint16_t id) { w.chooseInputEncoding(id); }},
    {kCmdInputEucJp, [](WinBase& w, uint16_t id) { w.chooseInputEncoding(id); }},
    {kCmdInputUtf8, [](WinBase& w, uint16_t id) { w.chooseInputEncoding(id); }},
    {kCmdOutputSjis, [](WinBase& w, uint16_t id) { w.chooseOutputEncoding(id); }},
    {kCmdOutputEucJp, [](WinBase& w, uint16_t id) { w.chooseOutputEncoding(id); }},
    {kCmdOutputUtf8, [](WinBase& w, uint16_t id) { w.chooseOutputEncoding(id); }},
    {kCmdScrollTtyOutput, [](WinBase& w, uint16_t) { w.toggleMode(MODE_SCROLL_ON_OUTPUT, false); }},
    {kCmdScrollTtyKeypress, [](WinBase& w, uint16_t) { w.toggleMode(MODE_SCROLL_ON_KEYPRESS, false); }},
    {kCmdReverseVideo, [](WinBase& w, uint16_t) { w.toggleMode(MODE_REVERSE_VIDEO, true); }},
    {kCmdBsAsDel, [](WinBase& w, uint16_t) { w.toggleMode(MODE_BS_AS_DEL, false); }},
    {kCmdCjkWidth,
     [](WinBase& w, uint16_t) {
         if (w.tty) {
             LockGuard guard(w.tty->lock);
             w.tty->cjkWidth = !w.tty->cjkWidth;
         }
     }},
    {kCmdReset,
     [](WinBase& w, uint16_t) {
         if (w.tty) {
             {
                 LockGuard guard(w.tty->lock);
                 w.tty->resetTty(true, true);
             }
             w.refresh();
         }
     }},
    // On success the window is gone: nothing of it may be touched afterwards.
    {kCmdChangeWindowStyle, [](WinBase& w, uint16_t) { w.changeWindowStyle(); }},
    {kCmdZOrderNormal,
     [](WinBase& w, uint16_t) {
         w.zOrderMode = 0;
         SetWindowPos(w.hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSENDCHANGING | SWP_NOMOVE | SWP_NOSIZE);
         SetWindowPos(w.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
     }},
    {kCmdZOrderTop,
     [](WinBase& w, uint16_t) {
         w.zOrderMode = 1;
         SetWindowPos(w.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
     }},
    {kCmdZOrderBottom,
     [](WinBase& w, uint16_t) {
         w.zOrderMode = 2;
         SetWindowPos(w.hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
     }},
    {kCmdChangeFont0, [](WinBase& w, uint16_t id) { w.changeFont(fontOfItem(id), true); }},
    {kCmdChangeFont1, [](WinBase& w, uint16_t id) { w.changeFont(fontOfItem(id), true); }},
    {kCmdChangeFont2, [](WinBase& w, uint16_t id) { w.changeFont(fontOfItem(id), true); }},
    {kCmdChangeFont3, [](WinBase& w, uint16_t id) { w.changeFont(fontOfItem(id), true); }},
    // The selection is on the clipboard since the left button went up; only a right-click popup
    // stretches it first (showPopupMenu).
    {kCmdCopy, [](WinBase&, uint16_t) {}},
    {kCmdPaste, [](WinBase& w, uint16_t) { w.pasteClipboard(); }},
    // The keys' copy: the selection onto the clipboard again, whatever another program put there.
    {kCmdCopySelection, [](WinBase& w, uint16_t) { w.copySelection(); }},
    {kCmdZoomIn, [](WinBase& w, uint16_t) { w.zoomFont(1); }},
    {kCmdZoomOut, [](WinBase& w, uint16_t) { w.zoomFont(-1); }},
    {kCmdZoomReset, [](WinBase& w, uint16_t) { w.zoomFont(0); }},
    {kCmdAbout, [](WinBase& w, uint16_t) { w.app->showAbout(w.hwnd); }},
};

bool WinBase::onCommand(uint16_t id)
{
    for (const CommandRow& row : commandTable) {
        if (row.id == id) {
            row.run(*this, id);
            return true;
        }
    }
    // The menu's session list.
    size_t index = 0;
    if (!sessionListIndex(id, index) || index >= app->sessionCount())
        return false;
    if (Tty* chosen = app->ttyAt(index))
        attachTty(chosen);
    return true;
}

void WinBase::showOtherSession(bool backward)
{
    if (Tty* next = app->findHiddenTty(tty, backward))
        attachTty(next);
}

void WinBase::chooseInputEncoding(uint16_t id)
{
    if (tty) {
        LockGuard guard(tty->lock);
        applyInputItem(encodingOfItem(id, kCmdInputSjis), tty->outputEncoding, tty->inputEncodings);
    }
}

void WinBase::chooseOutputEncoding(uint16_t id)
{
    if (tty) {
        LockGuard guard(tty->lock);
        applyOutputItem(encodingOfItem(id, kCmdOutputSjis), tty->outputEncoding, tty->inputEncodings);
    }
}

void WinBase::toggleMode(uint32_t mode, bool redraw)
{
    if (tty) {
        {
            LockGuard guard(tty->lock);
            tty->setMode('t', mode);
        }
        if (redraw)
            refresh();
    }
}

} // namespace vorn
