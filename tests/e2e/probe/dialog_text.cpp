// Prints the texts of the visible dialog with the given caption, as another program of the same
// Wine prefix sees them: dialog_text.exe CAPTION. One line per child window that has a text, in
// UTF-8; exit status 0 when the dialog was found, 1 when not.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "find_window.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK print(HWND child, LPARAM)
{
    WCHAR text[4096] = {};
    if (GetWindowTextW(child, text, 4096) > 0) {
        char utf8[16384] = {};
        WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("%s\n", utf8);
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const HWND window = probe::findWindow(argv[1], probe::kDialogClass);
    if (!window)
        return 1;
    EnumChildWindows(window, print, 0);
    std::fflush(stdout);
    return 0;
}
