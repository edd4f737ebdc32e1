// The floor of a layered window's key echo under Wine: a borderless popup with per-pixel alpha, by
// default the size of the skinned frame's 80 x 24 window (658 x 404), that fills a cell-sized block
// on each printable key and clears it on BackSpace, presenting only the block's row band of its
// frame buffer with UpdateLayeredWindowIndirect and a dirty rectangle, as the skinned frame does.
// Measured by a key-latency meter in a terminal's place (bench/e2e/layered_floor.sh), it shows what
// any Win32 program pays to echo a key through a layered window of that size under this Wine.
//
//   layered_echo.exe [-title TITLE] [-size WIDTHxHEIGHT] [other options, ignored]

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int width = 658;
int height = 404;
bool shown = false;
HDC frame = nullptr;
uint32_t* pixels = nullptr;

// A light colour with alpha 230, premultiplied, as most of the built-in skin.
constexpr uint32_t kBackground = 0xE6CAD4D7u;
constexpr uint32_t kInk = 0xFF000000u;
constexpr RECT kBlock = {18, 16, 26, 32};

void present(HWND window, const RECT* dirty)
{
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (!dirty) {
        RECT r;
        GetWindowRect(window, &r);
        POINT at = {r.left, r.top};
        SIZE size = {width, height};
        UpdateLayeredWindow(window, nullptr, &at, &size, frame, &source, 0, &blend, ULW_ALPHA);
        return;
    }
    UPDATELAYEREDWINDOWINFO info = {};
    info.cbSize = sizeof info;
    info.hdcSrc = frame;
    info.pptSrc = &source;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    info.prcDirty = dirty;
    UpdateLayeredWindowIndirect(window, &info);
}

void drawBlock(HWND window)
{
    for (LONG y = kBlock.top; y < kBlock.bottom; ++y)
        for (LONG x = kBlock.left; x < kBlock.right; ++x)
            pixels[y * width + x] = shown ? kInk : kBackground;
    const RECT band = {0, kBlock.top, width, kBlock.bottom};
    present(window, &band);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_BACK)
            shown = false;
        else if ((wParam >= '0' && wParam <= 'Z') || wParam == VK_SPACE)
            shown = true;
        else
            return 0;
        drawBlock(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    std::string title = "layered-echo";
    std::vector<std::string> args;
    for (char* p = std::strtok(commandLine, " "); p; p = std::strtok(nullptr, " "))
        args.emplace_back(p);
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-title")
            title = args[i + 1];
        else if (args[i] == "-size" && std::sscanf(args[i + 1].c_str(), "%dx%d", &width, &height) != 2)
            return 2;
    }
    if (width < kBlock.right || height < kBlock.bottom)
        return 2;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "layered_echo";
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_LAYERED, "layered_echo", title.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, width,
                                  height, nullptr, nullptr, instance, nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!window || !bitmap || !bits)
        return 1;
    pixels = static_cast<uint32_t*>(bits);
    for (size_t i = 0; i < size_t(width) * height; ++i)
        pixels[i] = kBackground;
    frame = CreateCompatibleDC(nullptr);
    SelectObject(frame, bitmap);
    present(window, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
