// Posts one message to the visible terminal window with the given caption, as another program
// of the same Wine prefix would: post_message.exe CAPTION MESSAGE WPARAM [LPARAM], numbers in
// decimal or 0x hexadecimal. Exit status 0 when the window was found and the message posted.
#include "find_window.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const HWND window = probe::findWindow(argv[1]);
    if (!window)
        return 1;
    const UINT message = static_cast<UINT>(std::strtoul(argv[2], nullptr, 0));
    const WPARAM wParam = static_cast<WPARAM>(std::strtoul(argv[3], nullptr, 0));
    const LPARAM lParam = argc > 4 ? static_cast<LPARAM>(std::strtol(argv[4], nullptr, 0)) : 0;
    return PostMessageW(window, message, wParam, lParam) ? 0 : 1;
}
