#include "session/shelldir.h"

#include "platform/paths.h"
#include "platform/process.h"

#include <string>

namespace vorn {

void queryShellDirectory(int32_t childPid)
{
    std::string directory;
    if (!processDirectory(childPid, directory) || directory.empty())
        return;
    // /proc gives the POSIX form, which is what chdir takes on Linux and Cygwin alike.
    changeDirectory(directory);
}

} // namespace vorn
