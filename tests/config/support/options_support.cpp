/*
 * Lets the option tests run Options on arguments and files of their own and see what it printed.
 * ScratchDir and ScopedHome together make a temporary home directory, and both clean up when they
 * go out of scope. parse, fill and applyFile differ only in the Options method they hand to
 * captured.
 */
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vorn::test {

Arguments::Arguments(const std::vector<const char*>& args)
{
    strings.push_back("vorn");
    strings.insert(strings.end(), args.begin(), args.end());
    // Pointers are taken only once strings is complete, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    for (const std::string& s : strings)
        pointers.push_back(s.c_str());
}

ScratchDir::ScratchDir()
{
    std::string pattern = std::string(VORN_BINARY_DIR) + "/config-test-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable buffer with its own terminator.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    dir = made ? made : "";
}

ScratchDir::~ScratchDir()
{
    // The overload with an error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    if (!dir.empty())
        std::filesystem::remove_all(dir, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& content) const
{
    std::string path = dir + "/" + name;
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

ScopedHome::ScopedHome(const char* home)
{
    const char* old = std::getenv("HOME");
    hadHome = old != nullptr;
    saved = old ? old : "";
    if (home)
        setenv("HOME", home, 1);
    else
        unsetenv("HOME");
}

ScopedHome::~ScopedHome()
{
    if (hadHome)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

namespace {

template <typename F>
Output captured(F run)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool result = run();
    Output o;
    o.result = result;
    o.out = testing::internal::GetCapturedStdout();
    o.err = testing::internal::GetCapturedStderr();
    return o;
}

} // namespace

Output parse(Options& options, const std::vector<const char*>& args)
{
    Arguments a(args);
    return captured([&] { return options.parseCommandLine(a.argc(), a.argv()); });
}

Output fill(Options& options, const std::vector<const char*>& args)
{
    Arguments a(args);
    return captured([&] { return options.fillOptions(a.argc(), a.argv()); });
}

Output applyFile(Options& options, const std::string& path, const std::string& resourceClass)
{
    return captured([&] { return options.applyResourceFile(path, resourceClass); });
}

} // namespace vorn::test
