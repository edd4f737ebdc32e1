#include "config/options.h"
#include "platform/documents.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vorn {

std::string homeDirectory()
{
    // An empty HOME is the user's choice too.
    if (const char* home = std::getenv("HOME"))
        return home;
    std::string found;
    if (const struct passwd* entry = getpwuid(getuid()))
        found = entry->pw_dir ? entry->pw_dir : "";
    else
        found = documentsFolder();
    if (found.empty())
        return found;
    // Later lookups, and the shells, see the same directory.
    setenv("HOME", found.c_str(), 1);
    return found;
}

} // namespace vorn
