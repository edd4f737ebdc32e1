/*
 * Copies the name unchanged; an empty one is refused, leaving posixName empty.
 */
#include "platform/posixname.h"

namespace vorn {

bool toPosixFileName(const std::u16string& systemName, std::u16string& posixName)
{
    posixName = systemName;
    return !posixName.empty();
}

} // namespace vorn
