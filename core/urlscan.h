#pragma once
// Plain URLs in a screen's text, for opening them with Ctrl + click: http://, https://, ftp://,
// file://, mailto: and www. addresses, over the rows that auto-wrap joined.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

struct Screen;
class LinkTable;

// The URL in text that covers index at, as [begin, end); false when none does. A URL stops at
// white space, quotes, angle brackets and anything outside printable ASCII, and a trailing ".",
// ",", ":" or ";" or an unmatched closing bracket is left to the sentence around it.
bool findUrl(const std::u16string& text, size_t at, size_t& begin, size_t& end);

// A URL as found, ready to open: www. addresses get "http://" in front.
std::u16string openableUrl(const std::u16string& url);

// Whether the system may be asked to open uri: its scheme is http, https, ftp, mailto or file.
bool openableScheme(const std::u16string& uri);

// The plain URL through the page cell (column, row) of screen, read over the rows joined to the
// cell's row; false for none.
// span, when given, gets the URL's page cells: from column fromX of row fromY to column toX
// (exclusive) of row toY, clamped to the page.
struct CellSpan {
    uint32_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};
bool urlAtCell(const Screen& screen, uint32_t column, uint32_t row, std::u16string& url, CellSpan* span = nullptr);

// The hyperlink number of the page cell (column, row), 0 for none.
uint32_t linkAtCell(const Screen& screen, uint32_t column, uint32_t row);

// What Ctrl + click on the page cell (column, row) opens: the cell's hyperlink when it has one,
// otherwise a plain URL through it. False for none.
bool uriAtCell(const Screen& screen, const LinkTable& links, uint32_t column, uint32_t row, std::u16string& uri);

} // namespace vorn
