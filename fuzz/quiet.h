#pragma once
// For the targets whose code under test reports every bad input on standard error: called from
// LLVMFuzzerInitialize, it puts -close_fd_mask=2 first among libFuzzer's flags, so that libFuzzer
// sends the code's standard error to /dev/null while its own status lines and the sanitizers'
// reports still reach the terminal. A flag given on the command line still overrides it.

#include <vector>

namespace vorn {

inline void quietStandardError(int* argc, char*** argv)
{
    static char flag[] = "-close_fd_mask=2";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flag);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

} // namespace vorn
