#include "window/winbase.h"

#include "resources/resource.h"

namespace vorn {

bool registerWindowClass(COLORREF background)
{
    HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // No CS_DBLCLKS: the window counts double and triple clicks itself. No redraw-on-size styles:
    // every paint covers the whole client area anyway.
    wc.style = 0;
    wc.lpfnWndProc = routeMessage;
    wc.hInstance = module;
    wc.hIcon = LoadIconW(module, MAKEINTRESOURCEW(IDI_APP));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = CreateSolidBrush(background);
    wc.lpszClassName = kWindowClassName;
    return RegisterClassExW(&wc) != 0;
}

// The object pointer lives in the window's user data. It takes a whole pointer-sized slot:
// a 32-bit GWL_USERDATA value would cut a 64-bit address in half.
LRESULT CALLBACK routeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* object = reinterpret_cast<WinClassBase*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (object)
        return object->windowProc(message, wParam, lParam);
    if (message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (cs && cs->lpCreateParams) {
            object = static_cast<WinClassBase*>(cs->lpCreateParams);
            object->hwnd = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
            return object->windowProc(WM_CREATE, wParam, lParam);
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace vorn
