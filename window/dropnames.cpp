/*
 * Turns a dropped file's name into the text to type. dropFileText filters by length, converts when
 * a POSIX path is wanted, and passes the result to quoteForShell, which quotes if isPlainNameUnit
 * rejects a unit.
 */
#include "window/dropnames.h"

namespace vorn {

bool isPlainNameUnit(char16_t u)
{
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return true;
    switch (u) {
    case u'/':
    case u'.':
    case u'_':
    case u'-':
    case u'+':
    case u',':
    case u':':
    case u'@':
    case u'%':
        return true;
    default:
        // Below U+00A0 lie the rest of ASCII and the C1 controls.
        return u >= 0xA0;
    }
}

std::u16string quoteForShell(const std::u16string& name)
{
    // An empty name would count as plain and yield a lone space; dropFileText returns before that.
    bool plain = true;
    for (char16_t u : name)
        if (!isPlainNameUnit(u)) {
            plain = false;
            break;
        }
    std::u16string out;
    if (plain) {
        out.reserve(name.size() + 1);
        out = name;
    } else {
        out.reserve(name.size() + 3);
        out.push_back(u'\'');
        for (char16_t u : name) {
            // Nothing can be escaped inside single quotes, so the quoted run closes, an escaped
            // quote follows and a new run opens.
            if (u == u'\'')
                out.append(u"'\\''");
            else
                out.push_back(u);
        }
        out.push_back(u'\'');
    }
    out.push_back(u' ');
    return out;
}

std::u16string dropFileText(const std::u16string& name, bool posix, const PosixNameConverter& convert)
{
    if (name.empty() || name.size() > kDropNameLimit)
        return std::u16string();
    if (!posix)
        return quoteForShell(name);
    std::u16string converted;
    // Checked again because conversion can lengthen a name.
    if (!convert || !convert(name, converted) || converted.empty() || converted.size() > kDropNameLimit)
        return std::u16string();
    return quoteForShell(converted);
}

} // namespace vorn
