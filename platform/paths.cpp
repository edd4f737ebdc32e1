/*
 * Wraps chdir and getcwd, and converts file names with cygwin_conv_path under Cygwin, returning
 * them unchanged elsewhere. Failures come back as false or an empty string.
 */
#include "platform/paths.h"

#include <climits>
#include <unistd.h>
#ifdef __CYGWIN__
#include <sys/cygwin.h>
#endif

namespace vorn {

// The working directory belongs to the whole process, so a change affects relative names in all
// its threads.
bool changeDirectory(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

std::string currentDirectory()
{
    char buf[PATH_MAX + 1];
    if (!getcwd(buf, sizeof buf))
        return std::string();
    return buf;
}

#ifdef __CYGWIN__
static std::string convert(cygwin_conv_path_t how, const std::string& from)
{
    // With a size of 0 nothing is converted: the call gives the bytes needed, final NUL included,
    // or a negative value on error.
    ssize_t size = cygwin_conv_path(how, from.c_str(), nullptr, 0);
    if (size <= 0)
        return std::string();
    std::string out(static_cast<size_t>(size), '\0');
    if (cygwin_conv_path(how, from.c_str(), &out[0], static_cast<size_t>(size)) != 0)
        return std::string();
    // Cuts the string at the NUL that was counted in size: 5 bytes for "/tmp" become a length of
    // 4.
    out.resize(out.find('\0') == std::string::npos ? out.size() : out.find('\0'));
    return out;
}

// CCP_RELATIVE leaves a relative name relative, where CCP_ABSOLUTE completes it.
std::string toNativePath(const std::string& p) { return convert(CCP_POSIX_TO_WIN_A | CCP_RELATIVE, p); }
std::string toFullNativePath(const std::string& p) { return convert(CCP_POSIX_TO_WIN_A | CCP_ABSOLUTE, p); }
std::string toPosixPath(const std::string& p) { return convert(CCP_WIN_A_TO_POSIX | CCP_ABSOLUTE, p); }
#else
std::string toNativePath(const std::string& p) { return p; }
std::string toFullNativePath(const std::string& p) { return p; }
std::string toPosixPath(const std::string& p) { return p; }
#endif

} // namespace vorn
