#pragma once
// For the targets whose code under test reports every bad input on standard error: called from
// LLVMFuzzerInitialize, it puts -close_fd_mask=2 first among libFuzzer's flags, so that libFuzzer
// sends the code's standard error to /dev/null while its own status lines and the sanitizers'
// reports still reach the terminal; alsoStandardOutput closes standard output as well
// (-close_fd_mask=3). A flag given on the command line still overrides it.

#include <vector>

namespace vorn {

inline void quietStandardError(int* argc, char*** argv, bool alsoStandardOutput = false)
{
    static char both[] = "-close_fd_mask=3";
    static char errorOnly[] = "-close_fd_mask=2";
    char* flag = alsoStandardOutput ? both : errorOnly;
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flag);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

} // namespace vorn
