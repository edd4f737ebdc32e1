#include "app/app.h"

#include "app/envnames.h"
#include "platform/environment.h"

#include <vector>

extern char** environ;

namespace vorn {

namespace {

// Wine gives a GUI program no console window, so there is nothing to hide; a relaunch would only
// detach the program from whoever started it (its exit status, its standard error) and double
// the start-up time.
bool runningOnWine()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

bool App::relaunchHidden()
{
    if (runningOnWine())
        return false;
    syncNativeEnvironment();
    const std::string names = lowerCaseNames(environ);
    if (!names.empty())
        SetEnvironmentVariableA(kSavedNamesVariable, names.c_str());

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line it is given.
    const WCHAR* own = GetCommandLineW();
    std::vector<WCHAR> line(own, own + lstrlenW(own) + 1);
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP | CREATE_NEW_CONSOLE,
                        nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace vorn
