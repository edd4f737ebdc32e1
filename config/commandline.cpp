// The command line and the usage listing.
#include "config/locale.h"
#include "config/options.h"
#include "platform/messages.h"
#include "config/text.h"

#include <cstdio>
#include <utility>

namespace vorn {

namespace {

const char kBanner[] = "vorn version 2.0.27 , build 2007/08/10 18:37:35 UTC+9\n"
                       "\n"
                       "usage: vorn [options] [-e command args]\n"
                       "\n";

// Both names must be null, since a real row may lack one of them.
bool isEnd(const OptionEntry& row) { return !row.key && !row.shortName; }

bool matchesName(const OptionEntry& row, std::string_view name)
{
    return (row.key && equalsIgnoreCase(name, row.key)) || (row.shortName && equalsIgnoreCase(name, row.shortName));
}

// Removes every leading c, so "-name", "--name" and "name" all look up the same row.
std::string_view stripLeading(std::string_view s, char c)
{
    while (!s.empty() && s.front() == c)
        s.remove_prefix(1);
    return s;
}

} // namespace

// Each argument is looked up in the option table first, and only an unmatched one is tested for
// "-e" and the help requests. Fields are written as the arguments are read, so those before a
// failing argument stay changed, and a repeated option keeps its last value.
bool Options::parseCommandLine(int argc, const char* const* argv)
{
    // The targets point into this object, so a row's parser writes straight to the field.
    std::vector<OptionEntry> table = optionTable(*this);
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = stripLeading(arg, '-');
        bool matched = false;
        for (const OptionEntry& row : table) {
            if (isEnd(row))
                break;
            // A boolean row also takes its short name alone, "+" turning it off; with "+" its
            // resource key still takes a value.
            std::string_view rowName = name;
            // rowName is a fresh copy for each row, so removing "+" here does not affect the
            // comparison with later rows.
            if (isBooleanOption(row)) {
                bool flag = true;
                if (!rowName.empty() && rowName.front() == '+') {
                    rowName = stripLeading(rowName, '+');
                    flag = false;
                }
                if (row.shortName && equalsIgnoreCase(rowName, row.shortName)) {
                    *static_cast<uint8_t*>(row.target) = flag;
                    matched = true;
                    break;
                }
            }
            if (matchesName(row, rowName)) {
                std::string shown(rowName);
                if (i + 1 >= argc) {
                    reportMessage("too few argument... %s\n", shown.c_str());
                    failureStatus = 2;
                    return false;
                }
                // The next argument is the value whatever it looks like, even with a leading dash,
                // and is not looked up as an option itself.
                ++i;
                if (!row.parser(argv[i], row.target)) {
                    reportMessage("invalid argument... %s '%s'\n", shown.c_str(), argv[i]);
                    failureStatus = 2;
                    return false;
                }
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (equalsIgnoreCase(arg, "-e")) {
            // Everything after "-e" belongs to the command and is not parsed here. With "-e" as
            // the last argument the range is empty, and so is command.
            command.assign(argv + i + 1, argv + argc);
            return true;
        }
        if (equalsIgnoreCase(arg, "-help") || equalsIgnoreCase(arg, "--help")) {
            std::fputs(kBanner, stdout);
            printOptions(equalsIgnoreCase(arg, "--help"));
            std::fputs("\n", stdout);
            std::fflush(stdout);
            // The return value is false as for an error, and only this status tells the caller
            // that help was asked for.
            failureStatus = 0;
            return false;
        }
        reportMessage("invalid argument... %s\n", argv[i]);
        failureStatus = 2;
        return false;
    }
    return true;
}

// The values shown are the current ones, so options given before "-help" appear as already
// changed.
void Options::printOptions(bool full)
{
    for (const OptionEntry& row : optionTable(*this)) {
        if (isEnd(row))
            break;
        if (!row.shortName && !full)
            continue;
        std::string name;
        if (row.shortName) {
            name = isBooleanOption(row) ? "-/+" : "-";
            name += row.shortName;
            // The comma is written only when a resource key follows the short name.
            if (row.key)
                name += ',';
        }
        std::string value = "[" + row.formatter(row.target) + "]";
        std::printf("%-9s %-23s %-10s\n", name.c_str(), row.key ? row.key : "", value.c_str());
    }
    std::fflush(stdout);
}

void Options::applyLocaleDefaults(const std::string& locale)
{
    const LocaleDefaults d = localeDefaults(locale);
    multichar_encoding = d.encoding;
    cjkWidth = d.cjkWidth ? 1 : 0;
}

// Each source overwrites the one before it: locale, resource file, command line. This order is
// what gives the command line the last word.
bool Options::fillOptions(int argc, const char* const* argv)
{
    applyLocaleDefaults(environmentLocale());
    std::string resourceClass = className;
    // The class selects what applies from the resource file, so it has to be found before the full
    // parse. The scan stops at "-e" to leave the command's own arguments alone.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (equalsIgnoreCase(arg, "-e"))
            break;
        if (equalsIgnoreCase(arg, "-class") && i + 1 < argc)
            resourceClass = argv[++i];
    }
    std::string home = homeDirectory();
    if (!home.empty())
        applyResourceFile(home + "/.Xdefaults", resourceClass);
    if (!parseCommandLine(argc, argv))
        return false;
    // The swap waits until all sources are read, so it acts on the final colours wherever
    // reverseVideo was set.
    if (reverseVideo)
        std::swap(foreground, background);
    return true;
}

} // namespace vorn
