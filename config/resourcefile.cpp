// Lines of an X-resource style file: CLASS*key: value, "!" for comments.
#include "config/options.h"
#include "platform/messages.h"
#include "config/text.h"

#include <cstdio>
#include <cstring>

namespace vorn {

namespace {

// Characters up to 32 are trimmed, the line break among them.
std::string_view trim(std::string_view s)
{
    // Without the cast, bytes above 127 would be negative where char is signed, and would be
    // trimmed as blanks.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The result points into table and is valid only as long as the table is; null means no such
// option.
const OptionEntry* findOption(const std::vector<OptionEntry>& table, std::string_view key)
{
    for (const OptionEntry& row : table) {
        if (!row.key && !row.shortName)
            break;
        if ((row.key && equalsIgnoreCase(key, row.key)) || (row.shortName && equalsIgnoreCase(key, row.shortName)))
            return &row;
    }
    return nullptr;
}

void applyLine(const std::vector<OptionEntry>& table, std::string_view line, const std::string& resourceClass)
{
    if (line.empty() || line[0] == '!')
        return;
    size_t star = line.find('*');
    if (star == std::string_view::npos)
        return;
    // Only the first colon after the star separates, so a value may contain colons. In "*fontSize:
    // 12" the star is at 0 and the colon at 9, giving "fontSize" and "12".
    size_t colon = line.find(':', star + 1);
    if (colon == std::string_view::npos)
        return;
    std::string_view lineClass = line.substr(0, star);
    // An empty class, as in "*key: value", applies to every resource class.
    if (!lineClass.empty() && !equalsIgnoreCase(lineClass, resourceClass))
        return;
    std::string key(trim(line.substr(star + 1, colon - star - 1)));
    std::string value(trim(line.substr(colon + 1)));
    const OptionEntry* row = findOption(table, key);
    // Unknown keys are skipped silently; only a value its parser rejects is reported.
    if (row && !row->parser(value, row->target))
        reportMessage("invalid argument... %s '%s'\n", key.c_str(), value.c_str());
}

} // namespace

bool Options::applyResourceFile(const std::string& path, const std::string& resourceClass)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    std::vector<OptionEntry> table = optionTable(*this);
    // Longer lines arrive in pieces of at most 509 characters, each handled as a line.
    char buffer[510];
    // Lines apply in file order, so a later line overrides an earlier one for the same option.
    while (std::fgets(buffer, sizeof buffer, file))
        applyLine(table, std::string_view(buffer, std::strlen(buffer)), resourceClass);
    std::fclose(file);
    return true;
}

} // namespace vorn
