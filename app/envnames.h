#pragma once
// Carrying the spelling of environment names with lower-case letters across a relaunch whose
// native environment passes names through in upper case.

#include <string>
#include <vector>

namespace vorn {

// The variable that carries the list to the relaunched process.
constexpr const char* kSavedNamesVariable = "-_-VORN_LW_ENV_SAVE-_-";

// "name,name," for every entry (name=value) whose name has a lower-case letter, in order;
// entries without "=" are skipped. environment is NULL-terminated.
std::string lowerCaseNames(const char* const* environment);

// The non-empty names of such a list.
std::vector<std::string> splitSavedNames(const std::string& list);

// The upper-case spelling under which a name arrives.
std::string upperCaseName(const std::string& name);

// Gives every listed name whose upper-case spelling is set its own spelling back, through the
// process environment, and removes the carrier variable.
void restoreSavedNames();

} // namespace vorn
