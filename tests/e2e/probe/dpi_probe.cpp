// The DPI side of vorn under Wine, from a process of its own linked with vorn.exe's resources:
//   dpi_probe.exe awareness        prints the process's awareness before any call of its own could
//                                  set it ("awareness N", 2 for per-monitor) and the DPI settings
//                                  the loader read from the manifest; exit status 0 when it is
//                                  per-monitor and both settings are vorn's.
//   dpi_probe.exe change CAPTION DPI FROM
//                                  sends the visible terminal window with that caption the
//                                  messages the system sends when the window moves to a display of
//                                  resolution DPI: WM_GETDPISCALEDSIZE, then WM_DPICHANGED with the
//                                  suggested rectangle (the window's own, scaled by DPI over FROM,
//                                  the window's present DPI, kept at its top-left corner). Their
//                                  SIZE and RECT are written into the window's process, where the
//                                  messages' pointers point. Prints the size asked for, the
//                                  rectangle suggested and the one taken; exit status 0 when the
//                                  window answered the size and took it.
#include "find_window.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class F>
F userCall(const char* name)
{
    HMODULE user = GetModuleHandleW(L"user32.dll");
    return user ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user, name))) : nullptr;
}

// One setting of the process's activation context, made by the loader from the manifest.
std::string manifestSetting(const WCHAR* ns, const WCHAR* name)
{
    using Query = BOOL(WINAPI*)(DWORD, HANDLE, const WCHAR*, const WCHAR*, WCHAR*, SIZE_T, SIZE_T*);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto query = kernel
                     ? reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(kernel, "QueryActCtxSettingsW")))
                     : nullptr;
    WCHAR value[128] = {};
    SIZE_T written = 0;
    if (!query || !query(0, nullptr, ns, name, value, 128, &written))
        return "(none)";
    std::string text;
    for (const WCHAR* c = value; *c; ++c)
        text += static_cast<char>(*c);
    return text;
}

int awareness()
{
    using GetContext = HANDLE(WINAPI*)();
    using GetAwareness = int(WINAPI*)(HANDLE);
    auto context = userCall<GetContext>("GetThreadDpiAwarenessContext");
    auto of = userCall<GetAwareness>("GetAwarenessFromDpiAwarenessContext");
    const int a = context && of ? of(context()) : -1;
    const std::string v2 = manifestSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness");
    const std::string v1 = manifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware");
    std::printf("awareness %d\ndpiAwareness %s\ndpiAware %s\n", a, v2.c_str(), v1.c_str());
    return a == 2 && v2 == "PerMonitorV2, PerMonitor" && v1 == "true/pm" ? 0 : 1;
}

int change(const char* caption, unsigned dpi, unsigned from)
{
    const HWND window = probe::findWindow(caption);
    if (!window) {
        std::printf("no window \"%s\"\n", caption);
        return 1;
    }
    RECT now;
    GetWindowRect(window, &now);
    RECT suggested = now;
    suggested.right = now.left + MulDiv(now.right - now.left, static_cast<int>(dpi), static_cast<int>(from));
    suggested.bottom = now.top + MulDiv(now.bottom - now.top, static_cast<int>(dpi), static_cast<int>(from));
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) {
        std::printf("cannot open the window's process\n");
        return 1;
    }
    // The system asks first for the size the window wants at the new resolution (the SIZE holds
    // the linearly scaled size), then sends the change with its rectangle.
    struct Block {
        SIZE scaled;
        RECT suggested;
    } block = {{suggested.right - suggested.left, suggested.bottom - suggested.top}, suggested};
    auto* remote =
        static_cast<Block*>(VirtualAllocEx(process, nullptr, sizeof block, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    SIZE_T done = 0;
    if (!remote || !WriteProcessMemory(process, remote, &block, sizeof block, &done) || done != sizeof block) {
        std::printf("cannot write into the window's process\n");
        return 1;
    }
    const WPARAM both = MAKEWPARAM(dpi, dpi);
    DWORD_PTR answered = 0, result = 0;
    if (!SendMessageTimeoutW(window, 0x02E4 /* WM_GETDPISCALEDSIZE */, dpi, reinterpret_cast<LPARAM>(&remote->scaled),
                             SMTO_NORMAL, 20000, &answered)
        || !ReadProcessMemory(process, &remote->scaled, &block.scaled, sizeof block.scaled, &done)) {
        std::printf("the window did not answer the size asked for\n");
        return 1;
    }
    if (!SendMessageTimeoutW(window, WM_DPICHANGED, both, reinterpret_cast<LPARAM>(&remote->suggested), SMTO_NORMAL,
                             20000, &result)) {
        std::printf("the window did not answer\n");
        return 1;
    }
    RECT taken;
    GetWindowRect(window, &taken);
    const long width = taken.right - taken.left, height = taken.bottom - taken.top;
    // LONG is int under Winelib and long on Windows: printed as long either way.
    const auto l = [](LONG v) { return static_cast<long>(v); };
    std::printf("asked for %ldx%ld (answer %lu), suggested %ld,%ld %ldx%ld, took %ld,%ld %ldx%ld\n", l(block.scaled.cx),
                l(block.scaled.cy), static_cast<unsigned long>(answered), l(suggested.left), l(suggested.top),
                l(suggested.right - suggested.left), l(suggested.bottom - suggested.top), l(taken.left), l(taken.top),
                width, height);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    // The size the window asked for is the one it takes.
    return answered && block.scaled.cx == width && block.scaled.cy == height ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "awareness") == 0)
        return awareness();
    if (argc >= 5 && std::strcmp(argv[1], "change") == 0)
        return change(argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0)),
                      static_cast<unsigned>(std::strtoul(argv[4], nullptr, 0)));
    std::fprintf(stderr, "usage: dpi_probe.exe awareness | change CAPTION DPI FROM\n");
    return 2;
}
