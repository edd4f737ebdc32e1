#pragma once
// Processes of the shells: whether one still runs, ending it, and what the system knows of it.

#include <cstdint>
#include <string>

namespace vorn {

// True while the child pid has not ended (waitpid with WNOHANG gives 0). Reaps an ended child.
bool childRunning(int32_t pid);
// SIGHUP, then SIGINT.
void hangUpChild(int32_t pid);
// Ended children are reaped by the system (SIGCHLD ignored), as the application wants.
void ignoreChildExit();
// The window system's id of a POSIX process id: the identity on Linux.
uint32_t nativeProcessId(int32_t pid);
// The current working directory of process pid in the form chdir takes; false when the system does
// not tell it (no such process, no permission). Never waits.
bool processDirectory(int32_t pid, std::string& directory);

} // namespace vorn
