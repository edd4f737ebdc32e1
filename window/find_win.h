#pragma once
// The Find dialog's registered message.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vorn {

// The id of FINDMSGSTRING, registered on first use.
UINT findMessage();

} // namespace vorn
