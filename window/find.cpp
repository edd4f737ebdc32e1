/*
 * Turns the Find dialog's flags into a search request, and picks the dialog's position by trying
 * the window's sides in a fixed order.
 */
#include "window/find.h"

#include <algorithm>

namespace vorn {

SearchRequest findRequestOf(uint32_t flags, std::u16string_view text)
{
    SearchRequest request;
    request.text = text;
    request.matchCase = (flags & kFindMatchCase) != 0;
    request.up = (flags & kFindDown) == 0;
    return request;
}

FindPlacement placeFindDialog(const PixelRect& window, const PixelRect& workArea, int32_t width, int32_t height)
{
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires; a dialog taller than the work area starts at its top.
    const auto fitY = [&](int32_t y) {
        return std::clamp(y, workArea.top, std::max(workArea.top, workArea.bottom - height));
    };
    const auto fitX = [&](int32_t x) {
        return std::clamp(x, workArea.left, std::max(workArea.left, workArea.right - width));
    };
    // A work area ending at 1920 and a window ending at 1500 leave 420, enough for a width of 400.
    if (workArea.right - window.right >= width)
        return {window.right, fitY(window.top)};
    if (workArea.bottom - window.bottom >= height)
        return {fitX(window.left), window.bottom};
    if (window.left - workArea.left >= width)
        return {window.left - width, fitY(window.top)};
    if (window.top - workArea.top >= height)
        return {fitX(window.left), window.top - height};
    return {fitX(window.right - width), fitY(window.top)};
}

} // namespace vorn
