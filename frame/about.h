#pragma once
// The About dialog: the licence notice it shows, where it may stand, and (Win32 build) showing it.

#include <cstdint>

#include "window/geometry.h"

namespace vorn {

// The project's licence, with CR LF line breaks as a multi-line edit box wants them.
extern const char16_t kAboutLicence[];

// Where a dialog that the system placed at (x, y) goes so that it stays within area: pulled back
// from the right and bottom edges first, then from the left and top ones, so that a dialog larger
// than the area shows its caption and its top-left corner.
void keepOnScreen(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& area);

// Runs the modal About dialog (template 104) owned by owner, an HWND. Only in the Win32 build.
void showAboutDialog(void* owner);

} // namespace vorn
