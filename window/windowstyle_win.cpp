#include "window/winbase.h"

namespace vorn {

// Only the standard frame exists so far: there is no other kind to change to.
bool WinBase::changeWindowStyle() { return true; }

} // namespace vorn
