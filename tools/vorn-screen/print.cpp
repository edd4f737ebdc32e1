#include "print.h"

#include "core/utf8.h"

#include <cstdint>
#include <string>

namespace vorn {

namespace {

// The printed form of a character: valid UTF-8, so a lone surrogate shows as U+FFFD.
void appendPrinted(std::string& out, uint32_t u) { appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u); }

// A cell's whole cluster: its base and every character joined to it, in order.
void appendCell(std::string& out, const Screen& screen, const Cell& c)
{
    char32_t cps[kMaxClusterLength];
    const size_t n = clusterOf(screen, c, cps);
    for (size_t i = 0; i < n; ++i)
        appendPrinted(out, cps[i]);
}

std::string textOf(const Screen& screen, const Line& line)
{
    std::string out;
    for (const Cell& c : line.cells)
        if (!(c.attr & ATTR_WIDE_RIGHT))
            appendCell(out, screen, c);
    size_t end = out.find_last_not_of(' ');
    out.resize(end == std::string::npos ? 0 : end + 1);
    return out;
}

// A colour as printed: its palette index, or "#rrggbb" for a direct colour.
std::string colourText(CellColour c, uint8_t plain)
{
    if (isDirectColour(c)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\"#%06x\"", static_cast<unsigned>(c & 0xFFFFFF));
        return buf;
    }
    return std::to_string(isIndexedColour(c) ? colourIndex(c) : plain);
}

const char* underlineName(Underline u)
{
    switch (u) {
    case Underline::doubled:
        return "double";
    case Underline::curly:
        return "curly";
    case Underline::dotted:
        return "dotted";
    case Underline::dashed:
        return "dashed";
    case Underline::single:
        return "single";
    case Underline::none:
        break;
    }
    return "none";
}

// The attribute word without ATTR_EXT, the colours, and only where a cell has them the names of
// the newer attributes: "italic", "dim", "strike" (true), "underline" for a shape other than a
// single line, "underlineColor" and "link".
// A JSON string of UTF-16 text.
std::string jsonString(const std::u16string& text)
{
    std::string out = "\"";
    for (char16_t u : text) {
        if (u == '"' || u == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(u));
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(u));
            out += buf;
        } else {
            appendPrinted(out, u);
        }
    }
    return out + "\"";
}

std::string attributesOf(const Screen& screen, const Cell& c, const LinkTable* links)
{
    std::string out = ",\"attr\":" + std::to_string(c.attr & ~ATTR_EXT);
    if (!(c.attr & ATTR_EXT)) {
        out += ",\"fg\":" + std::to_string(c.fg) + ",\"bg\":" + std::to_string(c.bg);
    } else {
        const Style style = screen.styleOf(c);
        out += ",\"fg\":" + colourText(style.fg, 0) + ",\"bg\":" + colourText(style.bg, 0);
        if (style.underline != Underline::none && style.underline != Underline::single)
            out += std::string(",\"underline\":\"") + underlineName(style.underline) + "\"";
        if (!isDefaultColour(style.underlineColour))
            out += ",\"underlineColor\":" + colourText(style.underlineColour, 0);
        if (style.link) {
            const std::u16string* uri = links ? links->uri(style.link) : nullptr;
            out += ",\"link\":" + (uri ? jsonString(*uri) : std::to_string(style.link));
        }
    }
    if (c.attr & ATTR_ITALIC)
        out += ",\"italic\":true";
    if (c.attr & ATTR_DIM)
        out += ",\"dim\":true";
    if (c.attr & ATTR_STRIKE)
        out += ",\"strike\":true";
    return out;
}

std::string jsonOf(const Screen& screen, const Line& line, int64_t row, const LinkTable* links)
{
    std::string out = "{\"row\":" + std::to_string(row) + ",\"cells\":[";
    bool first = true;
    for (const Cell& c : line.cells) {
        out += first ? "{\"ch\":\"" : ",{\"ch\":\"";
        first = false;
        char32_t cps[kMaxClusterLength];
        const size_t n = clusterOf(screen, c, cps);
        for (size_t i = 0; i < n; ++i) {
            const uint32_t u = cps[i];
            if (u == '"' || u == '\\') {
                out.push_back('\\');
                out.push_back(static_cast<char>(u));
            } else if (u < 0x20 || (u >= 0xD800 && u <= 0xDFFF)) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(u));
                out += buf;
            } else {
                appendPrinted(out, u);
            }
        }
        out += "\"" + attributesOf(screen, c, links) + "}";
    }
    return out + "]}";
}

} // namespace

void printScreen(const Screen& screen, const PrintOptions& options, std::FILE* out)
{
    uint32_t total = screen.nbLines();
    uint32_t pageStart = total - screen.pageH;
    uint32_t index = 0;
    for (const Line* l = screen.lines.first; l; l = l->next) {
        const Line& line = *l;
        if (index >= pageStart || options.scrollback) {
            // Page rows count from 1; scrollback rows from the oldest, below 1.
            int64_t row = static_cast<int64_t>(index) - pageStart + 1;
            std::string text = options.attrs ? jsonOf(screen, line, row, options.links) : textOf(screen, line);
            std::fprintf(out, "%s\n", text.c_str());
        }
        ++index;
    }
    if (options.cursor)
        std::fprintf(out, "cursor %u %u\n", screen.curY + 1, screen.curX + 1);
}

} // namespace vorn
