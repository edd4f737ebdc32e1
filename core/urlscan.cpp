/*
 * Finds what can be opened at a page cell: a hyperlink held in the cell's style or, failing that,
 * a plain URL in the text. For the latter, urlAtCell joins the wrapped rows into one string,
 * noting the cell of each text unit, has findUrl search around the clicked unit, and maps the
 * result back to cells. The string and the list of cells must grow together, since one index
 * serves both.
 */
#include "core/urlscan.h"

#include <algorithm>
#include <vector>

#include "core/linktable.h"
#include "core/screen.h"

namespace vorn {

namespace {

char16_t lower(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }

// Only the text is folded to lower case, so prefix must already be lower case. Text that ends
// inside the prefix does not match.
bool startsWith(const std::u16string& text, size_t at, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i)
        if (at + i >= text.size() || lower(text[at + i]) != char16_t(prefix[i]))
            return false;
    return true;
}

bool isUrlChar(char16_t u) { return u > 0x20 && u < 0x7F && u != '"' && u != '\'' && u != '`' && u != '<' && u != '>'; }

bool isAlnum(char16_t u) { return (u >= '0' && u <= '9') || (lower(u) >= 'a' && lower(u) <= 'z'); }

const char* const kPrefixes[] = {"https://", "http://", "ftp://", "file://", "mailto:", "www."};

// The length of the URL prefix at i, or 0.
size_t prefixAt(const std::u16string& text, size_t i)
{
    for (const char* p : kPrefixes)
        if (startsWith(text, i, p))
            return std::char_traits<char>::length(p);
    return 0;
}

// Where the URL from begin ends when the run of URL characters ends at end: sentence
// punctuation and unmatched closing brackets come off its end.
size_t trimmedEnd(const std::u16string& text, size_t begin, size_t end)
{
    // Each round looks at the new last unit, so mixed endings come off one by one: "x_(d))." loses
    // the full stop, then one bracket (two closed, one opened), and stops at "x_(d)", where the
    // counts agree.
    while (end > begin) {
        const char16_t last = text[end - 1];
        if (last == '.' || last == ',' || last == ':' || last == ';') {
            --end;
            continue;
        }
        const char16_t open = last == ')' ? '(' : last == ']' ? '[' : last == '}' ? '{' : 0;
        if (!open)
            break;
        const auto opened = std::count(text.begin() + begin, text.begin() + end, open);
        const auto closed = std::count(text.begin() + begin, text.begin() + end, last);
        if (closed <= opened)
            break;
        --end;
    }
    return end;
}

} // namespace

bool findUrl(const std::u16string& text, size_t at, size_t& begin, size_t& end)
{
    if (at >= text.size() || !isUrlChar(text[at]))
        return false;
    size_t runBegin = at;
    while (runBegin > 0 && isUrlChar(text[runBegin - 1]))
        --runBegin;
    size_t runEnd = at;
    while (runEnd < text.size() && isUrlChar(text[runEnd]))
        ++runEnd;
    for (size_t s = runBegin; s <= at; ++s) {
        const size_t prefix = prefixAt(text, s);
        if (!prefix || (s > runBegin && isAlnum(text[s - 1])))
            continue;
        const size_t e = trimmedEnd(text, s, runEnd);
        // A bare prefix is no URL, and a position in the trimmed tail, such as the sentence's full
        // stop, is not covered by this start.
        if (e <= s + prefix || at >= e)
            continue;
        begin = s;
        end = e;
        return true;
    }
    return false;
}

std::u16string openableUrl(const std::u16string& url)
{
    if (startsWith(url, 0, "www."))
        return u"http://" + url;
    return url;
}

bool openableScheme(const std::u16string& uri)
{
    for (const char* scheme : {"http:", "https:", "ftp:", "mailto:", "file:"})
        if (startsWith(uri, 0, scheme))
            return true;
    return false;
}

bool urlAtCell(const Screen& screen, uint32_t column, uint32_t row, std::u16string& url, CellSpan* span)
{
    const Line* line = screen.pageLine(row);
    if (!line || column >= screen.pageW)
        return false;
    // The rows auto-wrap joined to this one, a bounded number each way.
    constexpr int kMostRows = 64;
    const Line* first = line;
    int64_t firstRow = row;
    // Walks back to where the wrapped text begins, for at most 64 rows. firstRow turns negative
    // once the walk passes above page row 0, which is why rows are kept signed until the span is
    // clamped.
    for (int i = 0; i < kMostRows; ++i) {
        const Line* before = prevLine(screen, first);
        if (!before || !lineJoinsNext(*before, screen.pageW))
            break;
        first = before;
        --firstRow;
    }
    std::u16string text;
    std::vector<std::pair<int64_t, uint32_t>> places; // each text unit's page row and column
    int64_t lineRow = firstRow;
    size_t at = std::u16string::npos;
    int after = -1; // rows read after the cell's own
    for (const Line* l = first; l; l = nextLine(screen, l)) {
        for (uint32_t x = 0; x < screen.pageW; ++x) {
            const Cell c = cellOf(*l, x);
            if (c.attr & ATTR_WIDE_RIGHT) {
                // The right half of a wide character adds no text, so a click on it counts as the
                // unit last added, normally its left half.
                if (l == line && x == column)
                    at = text.empty() ? 0 : text.size() - 1;
                continue;
            }
            // Taken before the push, so at is the index this cell's unit is about to get.
            if (l == line && x == column)
                at = text.size();
            // Outside the Basic Multilingual Plane (or a cluster) nothing is part of a URL.
            text.push_back(c.ch < 0x10000 ? char16_t(c.ch) : char16_t(0xFFFD));
            places.emplace_back(lineRow, x);
        }
        ++lineRow;
        // Stays -1 up to the cell's own row, becomes 0 there, then counts the rows below it, so
        // rows read before the cell do not use up the limit.
        after = l == line ? 0 : after >= 0 ? after + 1 : after;
        if (!lineJoinsNext(*l, screen.pageW) || after >= kMostRows)
            break;
    }
    size_t begin, end;
    if (at == std::u16string::npos || !findUrl(text, at, begin, end))
        return false;
    url = openableUrl(text.substr(begin, end - begin));
    if (span) {
        const int64_t lastRow = int64_t(screen.pageH) - 1;
        const auto clampRow = [&](int64_t r) { return uint32_t(r < 0 ? 0 : r > lastRow ? lastRow : r); };
        const auto& from = places[begin];
        // end is exclusive. findUrl only succeeds with text beyond the prefix, so end - 1 is never
        // before begin.
        const auto& last = places[end - 1];
        span->fromY = clampRow(from.first);
        // A URL that began above the page is shown from the page's first cell.
        span->fromX = from.first < 0 ? 0 : from.second;
        span->toY = clampRow(last.first);
        const Line* lastLine = screen.pageLine(span->toY);
        const uint32_t lastWidth = lastLine && (cellOf(*lastLine, last.second).attr & ATTR_WIDE) ? 2 : 1;
        // A wide last cell counts as two columns, so at column 10 toX is 12. A URL running on
        // below the page fills its last row to the full width.
        span->toX = last.first > lastRow ? screen.pageW : last.second + lastWidth;
    }
    return true;
}

uint32_t linkAtCell(const Screen& screen, uint32_t column, uint32_t row)
{
    const Line* line = screen.pageLine(row);
    if (!line || column >= screen.pageW)
        return 0;
    // Without ATTR_EXT the fg and bg bytes are palette indices, not a style index, so the style is
    // looked up only when the flag is set.
    const Cell c = cellOf(*line, column);
    return (c.attr & ATTR_EXT) ? screen.styleOf(c).link : 0;
}

bool uriAtCell(const Screen& screen, const LinkTable& links, uint32_t column, uint32_t row, std::u16string& uri)
{
    // The fallback depends on the table's answer, not on the link number: a number without a URI
    // also leads to the text scan.
    if (const std::u16string* linked = links.uri(linkAtCell(screen, column, row))) {
        uri = *linked;
        return true;
    }
    return urlAtCell(screen, column, row, uri);
}

} // namespace vorn
