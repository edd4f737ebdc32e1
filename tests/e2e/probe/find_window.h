#pragma once

// The probes' way to find a window of vorn's: the visible top-level window of a class whose
// caption is the given Latin-1 text.

#include <windows.h>

#include <string>

namespace probe {

namespace detail {

struct WindowSearch {
    std::u16string caption;
    const char16_t* windowClass;
    HWND found = nullptr;
};

inline BOOL CALLBACK visitWindow(HWND hwnd, LPARAM data)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(data);
    WCHAR text[256] = {};
    WCHAR cls[64] = {};
    GetWindowTextW(hwnd, text, 256);
    GetClassNameW(hwnd, cls, 64);
    if (IsWindowVisible(hwnd) && search.caption == reinterpret_cast<const char16_t*>(text)
        && std::u16string(reinterpret_cast<const char16_t*>(cls)) == search.windowClass) {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace detail

constexpr const char16_t* kTerminalClass = u"vornWindowClass";
constexpr const char16_t* kDialogClass = u"#32770";

// The window, or null when there is none.
inline HWND findWindow(const char* caption, const char16_t* windowClass = kTerminalClass)
{
    detail::WindowSearch search{{}, windowClass};
    for (const char* p = caption; *p; ++p)
        search.caption += static_cast<char16_t>(static_cast<unsigned char>(*p));
    EnumWindows(detail::visitWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace probe
