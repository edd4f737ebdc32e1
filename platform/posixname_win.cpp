/*
 * Turns a UTF-16 system name into a UTF-16 POSIX name by way of bytes: Cygwin or Wine gives a
 * multibyte name, and fromMultiByte widens it again. Each step may fail, and posixName is written
 * only after the last one has succeeded.
 */
#include "platform/posixname.h"

#include <windows.h>
#ifdef __CYGWIN__
#include <sys/cygwin.h>
#endif

namespace vorn {

namespace {

bool fromMultiByte(UINT codePage, const char* bytes, std::u16string& out)
{
    // The length -1 means up to the NUL, which n then counts: "/tmp" gives 5. So 1 is an empty
    // name and 0 a failure, and both are refused.
    const int n = MultiByteToWideChar(codePage, 0, bytes, -1, nullptr, 0);
    if (n <= 1)
        return false;
    std::u16string wide(static_cast<size_t>(n), u'\0');
    if (MultiByteToWideChar(codePage, 0, bytes, -1, reinterpret_cast<WCHAR*>(&wide[0]), n) != n)
        return false;
    // Drops the NUL, which would otherwise count as part of the name.
    wide.resize(static_cast<size_t>(n - 1));
    out = std::move(wide);
    return true;
}

} // namespace

#ifdef __CYGWIN__

// The layer's names are in its locale's character set, UTF-8 unless the user chose another.
bool toPosixFileName(const std::u16string& systemName, std::u16string& posixName)
{
    const auto* from = reinterpret_cast<const WCHAR*>(systemName.c_str());
    // The first call only measures, NUL included; the second must be given the same flags for the
    // size to fit.
    const ssize_t size = cygwin_conv_path(CCP_WIN_W_TO_POSIX | CCP_ABSOLUTE, from, nullptr, 0);
    if (size <= 0)
        return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (cygwin_conv_path(CCP_WIN_W_TO_POSIX | CCP_ABSOLUTE, from, &bytes[0], static_cast<size_t>(size)) != 0)
        return false;
    return fromMultiByte(CP_UTF8, bytes.c_str(), posixName);
}

#else

// Wine's own mapping; its Unix names are in the Unix character set (CP_UNIXCP).
bool toPosixFileName(const std::u16string& systemName, std::u16string& posixName)
{
    if (systemName.empty())
        return false;
    char* unixName = wine_get_unix_file_name(reinterpret_cast<const WCHAR*>(systemName.c_str()));
    if (!unixName)
        return false;
    const bool ok = fromMultiByte(CP_UNIXCP, unixName, posixName);
    // Wine allocates the name on the process heap and leaves freeing it to the caller; by now
    // fromMultiByte has made its own copy.
    HeapFree(GetProcessHeap(), 0, unixName);
    return ok;
}

#endif

} // namespace vorn
