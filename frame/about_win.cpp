#include <windows.h>

#include "frame/about.h"
#include "resources/resource.h"

namespace vorn {

namespace {

// The template puts the dialog at (0, 0) of its owner's client area, which lies partly off the
// screen when the owner does; the dialog is moved back onto the work area of the monitor it is
// mostly on, so that an owner on a second monitor keeps its dialog there.
void placeDialog(HWND dialog)
{
    RECT frame;
    if (!GetWindowRect(dialog, &frame))
        return;
    RECT work;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    else if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        return;
    int32_t x = frame.left;
    int32_t y = frame.top;
    keepOnScreen(x, y, frame.right - frame.left, frame.bottom - frame.top,
                 ScreenArea{work.left, work.top, work.right, work.bottom});
    if (x != frame.left || y != frame.top)
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextW(dialog, IDC_ABOUT_LICENCE, reinterpret_cast<const WCHAR*>(kAboutLicence));
        placeDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void showAboutDialog(void* owner)
{
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), static_cast<HWND>(owner), aboutDialogProc,
                    0);
}

} // namespace vorn
