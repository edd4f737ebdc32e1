/*
 * Finds the locale in the environment, cuts it into language, codeset and modifier, and derives
 * the default encoding and character width from those parts.
 */
#include "config/locale.h"

#include <cctype>
#include <cstdlib>

namespace vorn {

namespace {

constexpr uint8_t kSjis = 1, kEucJp = 2, kUtf8 = 4; // the session's encoding bits

// Lower case, without '-' and '_': "UTF-8", "utf8" and "Utf_8" all read "utf8".
std::string normalized(const std::string& codeset)
{
    std::string out;
    // The cast matters because tolower is undefined for negative char values.
    for (char c : codeset)
        if (c != '-' && c != '_')
            out.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

} // namespace

std::string localeName(const char* lcAll, const char* lcCtype, const char* lang)
{
    // A variable that is set but empty is passed over like an unset one.
    for (const char* value : {lcAll, lcCtype, lang})
        if (value && *value)
            return value;
    return std::string();
}

std::string environmentLocale()
{
    return localeName(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

LocaleDefaults localeDefaults(const std::string& locale)
{
    if (locale.empty())
        return LocaleDefaults{kSjis, true};
    std::string rest = locale;
    std::string modifier;
    // The modifier is cut off before the codeset, which would otherwise include it.
    // "ja_JP.eucJP@cjknarrow" gives "cjknarrow", then "eucjp", then "ja".
    if (size_t at = rest.find('@'); at != std::string::npos) {
        modifier = rest.substr(at + 1);
        rest.resize(at);
    }
    std::string codeset;
    if (size_t dot = rest.find('.'); dot != std::string::npos) {
        codeset = normalized(rest.substr(dot + 1));
        rest.resize(dot);
    }
    // Without a '_' the find gives npos, and the whole rest is the language.
    const std::string language = rest.substr(0, rest.find('_'));

    LocaleDefaults d{kSjis, false};
    if (codeset == "utf8")
        d.encoding = kUtf8;
    else if (codeset == "eucjp")
        d.encoding = kEucJp;
    if (codeset == "sjis" || codeset == "eucjp")
        d.cjkWidth = true;
    // The modifier cancels only the language rule; a width already set by the codeset stays on.
    if ((language == "ja" || language == "zh" || language == "ko") && modifier != "cjknarrow")
        d.cjkWidth = true;
    return d;
}

} // namespace vorn
