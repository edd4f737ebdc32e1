#pragma once
// The defaults the user's locale gives the two settings that depend on it: the encoding of new
// sessions and whether the East Asian ambiguous characters take two cells. Applied before the
// resource file and the command line, which both still override them.

#include <cstdint>
#include <string>

namespace vorn {

// The locale the C library takes its character type from: the first set and non-empty one of
// LC_ALL, LC_CTYPE and LANG (any may be null); empty when there is none.
std::string localeName(const char* lcAll, const char* lcCtype, const char* lang);
// localeName of this process's environment.
std::string environmentLocale();

struct LocaleDefaults {
    uint8_t encoding; // ENC_SJIS, ENC_EUCJP or ENC_UTF8
    bool cjkWidth;
};

// For a locale of the form language[_territory][.codeset][@modifier]:
//   encoding: UTF-8 for the codeset UTF-8, EUC-JP for eucJP, Shift_JIS for SJIS, Shift_JIS or
//             CP932, and Shift_JIS for everything else (no locale, C, POSIX, other codesets);
//   cjkWidth: on for the languages ja, zh and ko (unless the modifier is cjknarrow), for the
//             codesets SJIS and eucJP, and when there is no locale at all; off otherwise.
// Codeset names are compared without regard to case, '-' or '_'.
LocaleDefaults localeDefaults(const std::string& locale);

} // namespace vorn
