#pragma once
// Simple case folding for searches that ignore case: each letter that has a lower-case partner of
// its own maps to it, one code point for one.

namespace vorn {

// The lower-case partner of an upper-case letter of the scripts a terminal commonly shows (Basic
// Latin, Latin-1, Latin Extended-A, Greek, Cyrillic, the full-width Latin letters); every other
// code point unchanged.
char32_t foldCase(char32_t c);

} // namespace vorn
