#pragma once
// Messages to the user. They go to standard error; a process that has none (a program started
// from a shortcut or from Explorer) keeps them, so that start-up can show them together.

#include <string>

namespace vorn {

// Writes one message (printf format, ending with its own line break) to standard error, and keeps
// it when standard error is not open.
void reportMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Whether the process has a standard error to write to.
bool standardErrorOpen();
// The messages kept since the last call, in order; empty when there are none.
std::string takeKeptMessages();

} // namespace vorn
