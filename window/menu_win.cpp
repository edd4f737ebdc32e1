/*
 * Builds the window's menu in Win32 terms and runs it as a popup. buildMenu takes a snapshot of
 * the state, has describeMenu turn it into items and inserts them; showPopupMenu does this on a
 * new popup menu, tracks it and passes the chosen id on. The snapshot takes the session locks
 * itself, one at a time, and has released them before the first item is inserted.
 */
#include "window/winbase.h"

#include <vector>

#include "core/screen_marks.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/menu.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// The window's and its sessions' state as the menu shows it, each session read under its lock.
MenuState menuStateOf(WinBase& window)
{
    MenuState s;
    if (Tty* t = window.tty) {
        LockGuard guard(t->lock);
        s.hasTty = true;
        s.outputEncoding = t->outputEncoding;
        s.inputEncodings = t->inputEncodings;
        s.modes = t->modes;
        s.cjkWidth = t->cjkWidth;
        s.promptMarks = hasPromptMarks(*t->currentScreen);
    }
    // The shown session's lock is released by now: the host is asked without it, and the loop
    // below locks the same session again for its title.
    s.zOrderMode = window.zOrderMode;
    s.fontIndex = window.fontIndex;
    WindowHost& app = *window.app;
    s.hiddenSession = app.findHiddenTty(window.tty, false) != nullptr;
    const size_t count = app.sessionCount();
    if (count < 2)
        return s; // no session list
    s.sessions.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Tty* t = app.ttyAt(i);
        // A missing session leaves its entry blank but in place, so that list positions, and the
        // ids made from them, still match ttyAt.
        if (!t)
            continue;
        MenuSession& entry = s.sessions[i];
        {
            LockGuard guard(t->lock);
            entry.title = t->title;
        }
        entry.shownHere = t == window.tty;
        entry.shownElsewhere = !entry.shownHere && app.windowOf(t) != nullptr;
    }
    return s;
}

// Fills a submenu by recursion before attaching it. An item that fails is left out and the rest
// still go in.
void insertItems(HMENU menu, UINT position, const std::vector<MenuItem>& items)
{
    UINT index = position;
    for (const MenuItem& item : items) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        // A copy, because dwTypeData points to non-const text; it lives until the insert below.
        std::u16string label = item.label;
        info.dwTypeData = reinterpret_cast<WCHAR*>(&label[0]);
        HMENU submenu = nullptr;
        switch (item.kind) {
        case MenuItemKind::separator:
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
            info.dwTypeData = nullptr;
            break;
        case MenuItemKind::submenu:
            submenu = CreateMenu();
            if (!submenu)
                continue;
            insertItems(submenu, 0, item.items);
            info.fMask = MIIM_STRING | MIIM_SUBMENU;
            info.hSubMenu = submenu;
            break;
        case MenuItemKind::command:
            info.fMask = MIIM_STRING | MIIM_ID;
            info.wID = item.id;
            if (item.hasState) {
                info.fMask |= MIIM_STATE;
                info.fState = (item.checked ? MFS_CHECKED : 0) | (item.grayed ? MFS_GRAYED : 0);
            }
            break;
        }
        // A submenu that was not attached has no parent to destroy it, so it is destroyed here.
        // The index moves on only after a success, so a skipped item leaves no gap.
        if (!InsertMenuItemW(menu, index, TRUE, &info)) {
            if (submenu)
                DestroyMenu(submenu);
            continue;
        }
        ++index;
    }
}

} // namespace

void WinBase::buildMenu(HMENU menu, int position)
{
    if (!menu)
        return;
    insertItems(menu, static_cast<UINT>(position < 0 ? 0 : position), describeMenu(menuStateOf(*this)));
}

void WinBase::showPopupMenu(int column, int row, bool atMouse)
{
    // The last popup is kept after it closes and is destroyed here when the next one opens.
    if (popupHandle)
        DestroyMenu(popupHandle);
    popupHandle = CreatePopupMenu();
    if (!popupHandle)
        return;
    buildMenu(popupHandle, 0);
    POINT at = {0, 0};
    // At the mouse, column and row do not place the menu; they name the cell that the copy command
    // extends to.
    if (atMouse) {
        GetCursorPos(&at);
    } else {
        int x = column, y = row;
        cellToClient(x, y);
        at.x = x;
        at.y = y;
        ClientToScreen(hwnd, &at);
    }
    // With TPM_RETURNCMD the chosen id is returned instead of being sent as WM_COMMAND; 0 means
    // that nothing was chosen or the call failed.
    const UINT id =
        static_cast<UINT>(TrackPopupMenuEx(popupHandle, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, hwnd, nullptr));
    if (id == kCmdCopy && atMouse) {
        // The selection reaches the clicked cell before it is copied again.
        copyToCell(column, row);
        return;
    }
    if (id != 0)
        onCommand(static_cast<uint16_t>(id));
}

} // namespace vorn
