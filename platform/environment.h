#pragma once
// The environment the shells inherit, and the user's password entry.

#include <string>

namespace vorn {

// Null when name is not set.
const char* getEnvironment(const char* name);
bool setEnvironment(const char* name, const char* value);
void unsetEnvironment(const char* name);
// Makes the window system's copy of the environment equal the POSIX one (Cygwin); nothing on Linux.
void syncNativeEnvironment();
// The login shell of the current user's password entry; empty when there is none.
std::string loginShell();

} // namespace vorn
