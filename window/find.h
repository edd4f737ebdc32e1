#pragma once
// What the Find dialog asks for, read from its flags and text; and where the dialog goes beside the
// terminal window.

#include <cstdint>
#include <string_view>

#include "core/screen_search.h"

namespace vorn {

// The dialog's flags that the search reads (the values of FR_DOWN and FR_MATCHCASE).
constexpr uint32_t kFindDown = 0x1;
constexpr uint32_t kFindMatchCase = 0x4;

// "Up" (no kFindDown) searches toward older Lines; "Match case" compares letters as they are.
SearchRequest findRequestOf(uint32_t flags, std::u16string_view text);

struct FindPlacement {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a dialog of the given size goes so that it covers none of the window: to the right of the
// window when the work area has room there, else below it, else to its left, else above; as near
// the window's top-left as that allows. Without room anywhere, over the window's top-right corner.
struct PixelRect {
    int32_t left, top, right, bottom;
};
FindPlacement placeFindDialog(const PixelRect& window, const PixelRect& workArea, int32_t width, int32_t height);

} // namespace vorn
