// Posts one message to the visible terminal window with the given caption, as another program
// of the same Wine prefix would: post_message.exe CAPTION MESSAGE WPARAM [LPARAM], numbers in
// decimal or 0x hexadecimal. Exit status 0 when the window was found and the message posted.
#include <windows.h>

#include <cstdlib>
#include <cstring>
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
        && std::u16string(reinterpret_cast<const char16_t*>(cls)) == u"vornWindowClass") {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    Search search;
    for (const char* p = argv[1]; *p; ++p)
        search.caption += static_cast<char16_t>(static_cast<unsigned char>(*p));
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    const UINT message = static_cast<UINT>(std::strtoul(argv[2], nullptr, 0));
    const WPARAM wParam = static_cast<WPARAM>(std::strtoul(argv[3], nullptr, 0));
    const LPARAM lParam = argc > 4 ? static_cast<LPARAM>(std::strtol(argv[4], nullptr, 0)) : 0;
    return PostMessageW(search.found, message, wParam, lParam) ? 0 : 1;
}
