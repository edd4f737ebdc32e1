#include "platform/beep.h"

namespace vorn {

// Native builds run tests and tools, where a bell on the controlling terminal would only be noise.
void beep() {}

} // namespace vorn
