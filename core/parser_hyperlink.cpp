// OSC 8: hyperlinks marked on the cells written between ESC ] 8 ; params ; URI ST and
// ESC ] 8 ; ; ST.

#include "core/parser.h"

namespace vorn {

namespace {

// The UTF-8 length of a URI, which is what its limit counts.
size_t utf8Length(const std::u16string& text)
{
    size_t n = 0;
    for (char16_t u : text)
        n += u < 0x80 ? 1 : u < 0x800 || (u >= 0xD800 && u <= 0xDFFF) ? 2 : 3;
    return n;
}

// The value of id= among the ":"-separated key=value parameters.
std::u16string idOf(const std::u16string& params)
{
    size_t at = 0;
    while (at <= params.size()) {
        size_t end = params.find(u':', at);
        if (end == std::u16string::npos)
            end = params.size();
        if (end - at > 3 && params.compare(at, 3, u"id=") == 0)
            return params.substr(at + 3, end - at - 3);
        at = end + 1;
    }
    return std::u16string();
}

} // namespace

void hyperlinkCommand(Terminal& t, const std::u16string& text)
{
    const size_t semicolon = text.find(u';');
    if (semicolon == std::u16string::npos)
        return;
    const std::u16string uri = text.substr(semicolon + 1);
    uint32_t link = 0;
    if (!uri.empty() && utf8Length(uri) <= LinkTable::kMaxUri)
        link = t.links.intern(idOf(text.substr(0, semicolon)), uri);
    t.currentScreen->setPenLink(link);
}

} // namespace vorn
