// The Find dialog (the system's FindTextW, modeless, one per window) and the prompt commands.

#include "window/find_win.h"

#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/screen_marks.h"
#include "core/screen_search.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/find.h"
#include "window/winbase.h"

namespace vorn {

constexpr size_t kFindTextUnits = 256;

// A window's dialog and what it works on; the dialog reads and writes the record while it is open.
struct FindDialog {
    FINDREPLACEW request = {};
    WCHAR text[kFindTextUnits] = {};
    HWND dialog = nullptr;
};

namespace {

// The open dialogs, for the message loop.
std::vector<HWND>& openDialogs()
{
    static std::vector<HWND> dialogs;
    return dialogs;
}

void forget(HWND dialog)
{
    std::vector<HWND>& dialogs = openDialogs();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
}

// What the last search of any window looked for and how: a new dialog starts from it.
std::u16string& lastText()
{
    static std::u16string text;
    return text;
}
DWORD lastFlags = 0;

void bringForward(HWND dialog)
{
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, edt1));
}

// Beside the terminal window, so that the dialog covers none of the matches it shows.
void placeBeside(HWND dialog, HWND owner)
{
    RECT window, box, work;
    if (!GetWindowRect(owner, &window) || !GetWindowRect(dialog, &box))
        return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const FindPlacement p =
        placeFindDialog({window.left, window.top, window.right, window.bottom},
                        {work.left, work.top, work.right, work.bottom}, box.right - box.left, box.bottom - box.top);
    SetWindowPos(dialog, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

UINT findMessage()
{
    static const UINT id = RegisterWindowMessageW(FINDMSGSTRINGW);
    return id;
}

bool routeDialogMessage(MSG& msg)
{
    // A copy: a dialog that closes while it handles the message leaves the list meanwhile.
    const std::vector<HWND> dialogs = openDialogs();
    for (HWND dialog : dialogs)
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &msg))
            return true;
    return false;
}

void WinBase::openFindDialog()
{
    if (findDialog && findDialog->dialog) {
        bringForward(findDialog->dialog);
        return;
    }
    if (!findDialog) {
        findDialog = new (std::nothrow) FindDialog;
        if (!findDialog)
            return;
    }
    FindDialog& f = *findDialog;
    const std::u16string& text = lastText();
    const size_t n = std::min(text.size(), kFindTextUnits - 1);
    std::copy(text.begin(), text.begin() + n, f.text);
    f.text[n] = 0;
    f.request = {};
    f.request.lStructSize = sizeof f.request;
    f.request.hwndOwner = hwnd;
    f.request.lpstrFindWhat = f.text;
    f.request.wFindWhatLen = kFindTextUnits;
    f.request.Flags = FR_HIDEWHOLEWORD | (lastFlags & (FR_DOWN | FR_MATCHCASE));
    f.dialog = FindTextW(&f.request);
    if (!f.dialog)
        return;
    openDialogs().push_back(f.dialog);
    placeBeside(f.dialog, hwnd);
    bringForward(f.dialog);
}

void WinBase::onFindMessage(LPARAM lParam)
{
    const FINDREPLACEW* request = reinterpret_cast<const FINDREPLACEW*>(lParam);
    if (!findDialog || request != &findDialog->request)
        return;
    if (request->Flags & FR_DIALOGTERM) {
        // The dialog goes; its record stays for the next one (the system may still read it).
        forget(findDialog->dialog);
        findDialog->dialog = nullptr;
        SetFocus(hwnd);
        return;
    }
    if (!(request->Flags & FR_FINDNEXT))
        return;
    const std::u16string text(reinterpret_cast<const char16_t*>(findDialog->text));
    lastText() = text;
    lastFlags = request->Flags;
    bool found = false;
    if (tty) {
        LockGuard guard(tty->lock);
        found = findNext(*tty->currentScreen, findRequestOf(request->Flags, text));
    }
    if (found)
        refresh();
    else
        MessageBeep(MB_OK); // the dialog's own feedback, whatever the bell option says
}

void WinBase::closeFindDialog()
{
    if (!findDialog)
        return;
    if (findDialog->dialog) {
        forget(findDialog->dialog);
        if (IsWindow(findDialog->dialog))
            DestroyWindow(findDialog->dialog);
    }
    delete findDialog;
    findDialog = nullptr;
}

void WinBase::promptCommand(uint16_t id)
{
    if (!tty)
        return;
    bool changed = false;
    {
        LockGuard guard(tty->lock);
        Screen& s = *tty->currentScreen;
        switch (id) {
        case kCmdPrevPrompt:
            changed = viewPreviousPrompt(s);
            break;
        case kCmdNextPrompt:
            changed = viewNextPrompt(s);
            break;
        case kCmdSelectOutput:
            changed = selectOutput(s);
            break;
        default:
            break;
        }
    }
    if (changed)
        refresh();
}

} // namespace vorn
