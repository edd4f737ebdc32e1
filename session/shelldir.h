#pragma once
// The current directory of a running shell, for starting a new shell beside it.

#include <cstdint>

namespace vorn {

// Changes the process's working directory to the current directory of process childPid when it
// can be found; otherwise leaves it unchanged. Never waits: the system is asked, no code runs in
// the shell's process.
void queryShellDirectory(int32_t childPid);

} // namespace vorn
