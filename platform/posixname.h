#pragma once
// A file name as the window system gives it (a drop, say) turned into the POSIX layer's name of
// the same file. Under Cygwin that is the layer's own conversion; under Wine, Wine's mapping of
// its drive letters onto the Unix file system (Z:\tmp\a becomes /tmp/a); natively, where both
// namings agree, the identity.

#include <string>

namespace vorn {

// False when the name has no POSIX form.
bool toPosixFileName(const std::u16string& systemName, std::u16string& posixName);

} // namespace vorn
