// Prints the texts of the visible dialog with the given caption, as another program of the same
// Wine prefix sees them: dialog_text.exe CAPTION. One line per child window that has a text, in
// UTF-8; exit status 0 when the dialog was found, 1 when not.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    std::u16string caption;
    HWND found = nullptr;
};

BOOL CALLBACK visit(HWND hwnd, LPARAM data)
{
    Search& search = *reinterpret_cast<Search*>(data);
    WCHAR text[256] = {};
    WCHAR cls[64] = {};
    GetWindowTextW(hwnd, text, 256);
    GetClassNameW(hwnd, cls, 64);
    if (IsWindowVisible(hwnd) && search.caption == reinterpret_cast<const char16_t*>(text)
        && std::u16string(reinterpret_cast<const char16_t*>(cls)) == u"#32770") {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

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
    Search search;
    for (const char* c = argv[1]; *c; ++c)
        search.caption.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    EnumChildWindows(search.found, print, 0);
    std::fflush(stdout);
    return 0;
}
