/*
 * Asks the shell where the user's documents folder is now, as a path in the ANSI code page.
 */
#include "platform/documents.h"

#include <windows.h>
#include <shlobj.h>

namespace vorn {

std::string documentsFolder()
{
    char path[MAX_PATH];
    // S_FALSE, a valid folder id whose folder does not exist, counts as none too.
    if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return std::string();
    return path;
}

} // namespace vorn
