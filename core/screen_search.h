#pragma once
// Searching a Screen's text, scrollback and page alike, for the Find dialog. Rows that auto-wrap
// joined (lineJoinsNext) are searched as one text; a match starts and ends on whole cells, so wide
// characters and combined characters match as the characters they are.

#include <cstdint>
#include <string_view>

#include "core/screen.h"

namespace vorn {

struct SearchRequest {
    std::u16string_view text; // what to find, UTF-16
    bool matchCase = false;   // otherwise letters match either case (foldCase)
    bool up = true;           // toward older Lines
};

// The nearest match in the request's direction from the position (list index, column): going up,
// the last match that starts before it; going down, the first that starts at it or after. False
// when there is none (or the text is empty).
bool findText(const Screen& s, const SearchRequest& request, uint32_t fromLine, uint32_t fromX, TextRange& match);

// The view's top that shows Lines top to bottom: the current one when they are in view already,
// else one that shows them with up to kSearchContextRows rows around them where there is room.
constexpr uint32_t kSearchContextRows = 3;
uint32_t viewTopShowing(const Screen& s, uint32_t top, uint32_t bottom);

// One Find Next: from the start of the selection, or without one from the view's bottom (up) or
// its top (down); the match becomes the selection and the view moves to show it. False, with the
// view and the selection as they were, when nothing is found.
bool findNext(Screen& s, const SearchRequest& request);

} // namespace vorn
