/*
 * Holds the text shown in the About box and the arithmetic that keeps a dialog inside a screen
 * area. The placing code works on plain numbers: the caller passes in the position, the size and
 * the area, and gets the corrected position back through x and y.
 */
#include "frame/about.h"

namespace vorn {

const char16_t kAboutLicence[] = u"Copyright (c) 2026 The vorn developers\r\n"
                                 u"\r\n"
                                 u"MIT License\r\n"
                                 u"\r\n"
                                 u"Permission is hereby granted, free of charge, to any person obtaining a copy "
                                 u"of this software and associated documentation files (the \"Software\"), to deal "
                                 u"in the Software without restriction, including without limitation the rights "
                                 u"to use, copy, modify, merge, publish, distribute, sublicense, and/or sell "
                                 u"copies of the Software, and to permit persons to whom the Software is "
                                 u"furnished to do so, subject to the following conditions:\r\n"
                                 u"\r\n"
                                 u"The above copyright notice and this permission notice shall be included in all "
                                 u"copies or substantial portions of the Software.\r\n"
                                 u"\r\n"
                                 u"THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
                                 u"IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, "
                                 u"FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE "
                                 u"AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER "
                                 u"LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, "
                                 u"OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE "
                                 u"SOFTWARE.\r\n";

void keepOnScreen(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& area)
{
    // In 64 bits: a coordinate near the int32 limits plus a size must not overflow.
    auto place = [](int32_t pos, int32_t size, int32_t low, int32_t high) {
        int64_t p = pos;
        // The furthest position at which the far edge still lies inside: 400 wide in an area from
        // 0 to 1920 gives 1520, so a dialog at 1700 moves to 1520. A negative size counts as 0.
        int64_t last = static_cast<int64_t>(high) - (size > 0 ? size : 0);
        if (p > last)
            p = last;
        // This test must come last. A width of 2000 in the same area gives last = -80, and only
        // this step brings the result back to 0.
        if (p < low)
            p = low;
        // The cast loses nothing: p is now either low itself or a value between low and pos.
        return static_cast<int32_t>(p);
    };
    x = place(x, width, area.left, area.right);
    y = place(y, height, area.top, area.bottom);
}

} // namespace vorn
