/*
 * Lets names such as http_proxy survive a relaunch that upper-cases them: lowerCaseNames() lists
 * them beforehand, and restoreSavedNames() in the new process splits that list, moves each value
 * found under the upper-case name to the listed spelling, then removes the list.
 */
#include "app/envnames.h"

#include <cctype>
#include <cstring>

#include "platform/environment.h"

namespace vorn {

std::string lowerCaseNames(const char* const* environment)
{
    // The entries "Path=x", "HOME=y" and "http_proxy=z" give "Path,http_proxy,".
    std::string list;
    for (const char* const* e = environment; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (!eq)
            continue;
        bool lower = false;
        for (const char* c = *e; c < eq; ++c)
            lower = lower || std::islower(static_cast<unsigned char>(*c));
        if (lower)
            list.append(*e, eq).append(",");
    }
    return list;
}

std::vector<std::string> splitSavedNames(const std::string& list)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        // Empty pieces are skipped, so the closing comma of "a,b," adds no third name.
        if (end > start)
            names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string upperCaseName(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

void restoreSavedNames()
{
    const char* list = getEnvironment(kSavedNamesVariable);
    if (!list)
        return;
    const std::vector<std::string> names = splitSavedNames(list);
    for (const std::string& name : names) {
        const std::string upper = upperCaseName(name);
        if (upper == name)
            continue;
        const char* value = getEnvironment(upper.c_str());
        if (!value)
            continue;
        const std::string kept = value; // the next calls may invalidate value
        // Removing comes first: where names compare without case, the reverse order would delete
        // the entry just set.
        unsetEnvironment(upper.c_str());
        setEnvironment(name.c_str(), kept.c_str());
    }
    unsetEnvironment(kSavedNamesVariable);
}

} // namespace vorn
