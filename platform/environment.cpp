/*
 * Wraps the C library's environment calls and the password lookup, and under Cygwin brings the
 * Windows environment into line on request.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#ifdef __CYGWIN__
#include <sys/cygwin.h>
#endif

namespace vorn {

// The pointer leads into the environment itself: a later change of the same variable may
// invalidate it.
const char* getEnvironment(const char* name) { return std::getenv(name); }

bool setEnvironment(const char* name, const char* value) { return setenv(name, value, 1) == 0; }

void unsetEnvironment(const char* name) { unsetenv(name); }

void syncNativeEnvironment()
{
#ifdef __CYGWIN__
    cygwin_internal(CW_SYNC_WINENV);
#endif
}

std::string loginShell()
{
    struct passwd* pw = getpwuid(getuid());
    if (!pw || !pw->pw_shell)
        return std::string();
    // The entry lies in storage that the next lookup may overwrite, so the shell is returned as a
    // copy.
    return pw->pw_shell;
}

} // namespace vorn
