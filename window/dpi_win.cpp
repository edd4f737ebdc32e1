/*
 * Reaches the per-window DPI functions of user32.dll through pointers looked up at run time, so
 * the program still loads where they are absent. Each wrapper keeps its pointer in a static filled
 * on the first call.
 */
#include "window/dpi_win.h"

namespace vorn {

namespace {

template <class F>
F userCall(const char* name)
{
    static HMODULE user = GetModuleHandleW(L"user32.dll");
    return user ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user, name))) : nullptr;
}

} // namespace

unsigned dpiForWindow(HWND hwnd)
{
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto get = userCall<GetDpi>("GetDpiForWindow");
    return get && hwnd ? get(hwnd) : 0;
}

void adjustWindowRectForDpi(RECT* rect, DWORD style, DWORD exStyle, unsigned dpi)
{
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = userCall<Adjust>("AdjustWindowRectExForDpi");
    // The older call also steps in when the newer one is present but fails.
    if (!adjust || !adjust(rect, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(rect, style, FALSE, exStyle);
}

int systemMetricForDpi(int index, unsigned dpi)
{
    using Metric = int(WINAPI*)(int, UINT);
    static const auto metric = userCall<Metric>("GetSystemMetricsForDpi");
    return metric ? metric(index, dpi) : GetSystemMetrics(index);
}

} // namespace vorn
