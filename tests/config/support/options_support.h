#pragma once
// Helpers for the option tests: argument vectors, scratch files and captured output.

#include "config/options.h"

#include <string>
#include <vector>

namespace vorn::test {

// argv as main gets it: "vorn" first, then args.
class Arguments {
public:
    Arguments(const std::vector<const char*>& args);
    int argc() const { return int(pointers.size()); }
    const char* const* argv() const { return pointers.data(); }

private:
    std::vector<std::string> strings;
    std::vector<const char*> pointers;
};

// A fresh directory under the build tree, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return dir; }
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string dir;
};

// Sets HOME (or unsets it, for null) for the life of the object.
class ScopedHome {
public:
    explicit ScopedHome(const char* home);
    explicit ScopedHome(const std::string& home) : ScopedHome(home.c_str()) {}
    ~ScopedHome();

private:
    bool hadHome;
    std::string saved;
};

struct Output {
    bool result;
    std::string out;
    std::string err;
};

// Runs the command line on options, capturing standard output and error.
Output parse(Options& options, const std::vector<const char*>& args);
Output fill(Options& options, const std::vector<const char*>& args);
Output applyFile(Options& options, const std::string& path, const std::string& resourceClass);

} // namespace vorn::test
