/*
 * Queries and signals the shells' processes by their POSIX ids.
 */
#include "platform/process.h"

#include <climits>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __CYGWIN__
#include <sys/cygwin.h>
#endif

namespace vorn {

bool childRunning(int32_t pid)
{
    // waitpid and kill take 0 and negative ids as process groups or as any process, so such ids
    // must not get through.
    if (pid <= 0)
        return false;
    // An ended child gives its id, and one already reaped gives -1; both count as not running.
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

void hangUpChild(int32_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGHUP);
    kill(pid, SIGINT);
}

// waitpid then fails for an ended child, which childRunning reads as ended.
void ignoreChildExit() { signal(SIGCHLD, SIG_IGN); }

uint32_t nativeProcessId(int32_t pid)
{
#ifdef __CYGWIN__
    return static_cast<uint32_t>(cygwin_internal(CW_CYGWIN_PID_TO_WINPID, static_cast<pid_t>(pid)));
#else
    return static_cast<uint32_t>(pid);
#endif
}

bool processDirectory(int32_t pid, std::string& directory)
{
    // Both Linux and Cygwin publish a process's directory as the link /proc/PID/cwd, in POSIX form.
    if (pid <= 0)
        return false;
    std::string link = "/proc/" + std::to_string(pid) + "/cwd";
    char buf[PATH_MAX + 1];
    ssize_t n = readlink(link.c_str(), buf, PATH_MAX);
    if (n <= 0)
        return false;
    // readlink writes no NUL, so the length has to come from n.
    directory.assign(buf, static_cast<size_t>(n));
    return true;
}

} // namespace vorn
