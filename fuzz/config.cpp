// A resource file and a command line from arbitrary bytes, through option parsing to the final
// options: nothing crashes or reads outside its buffer, bad values get their one-line errors (sent
// to /dev/null here), and every option's final value, as the usage listing shows it, reads back
// through its own parser to the same value.
//
// Input: byte 0 chooses the resource class ("vorn", "", or the class named by the command line);
// the text up to the first zero byte is the resource file; after it come the command-line
// arguments, separated by zero bytes.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/options.h"
#include "quiet.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The resource file lives in memory, so that no run leaves a file behind.
int resourceFd()
{
    static int fd = memfd_create("vorn-fuzz-resources", 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vorn::quietStandardError(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int fd = resourceFd();
    if (fd < 0)
        return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    size_t fileEnd = 0;
    while (fileEnd < length && text[fileEnd])
        ++fileEnd;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text, fileEnd, 0) != static_cast<ssize_t>(fileEnd))
        return 0;

    std::vector<std::string> args{"vorn"};
    if (fileEnd < length) {
        std::string arg;
        for (size_t i = fileEnd + 1; i < length; ++i) {
            if (text[i]) {
                arg.push_back(text[i]);
            } else {
                args.push_back(arg);
                arg.clear();
            }
        }
        args.push_back(arg);
    }
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    vorn::Options options;
    std::string resourceClass = data[0] & 1 ? "" : options.className;
    if (data[0] & 2) {
        for (size_t i = 1; i + 1 < args.size(); ++i)
            if (args[i] == "-class")
                resourceClass = args[i + 1];
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    check(options.applyResourceFile(path, resourceClass));
    options.parseCommandLine(static_cast<int>(args.size()), argv.data());

    // Every final value reads back through its own parser as itself.
    vorn::Options copy;
    std::vector<vorn::OptionEntry> rows = vorn::optionTable(options), copyRows = vorn::optionTable(copy);
    check(rows.size() == copyRows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].key && !rows[i].shortName)
            break;
        const std::string shown = rows[i].formatter(rows[i].target);
        check(copyRows[i].parser(shown, copyRows[i].target));
        check(copyRows[i].formatter(copyRows[i].target) == shown);
    }
    return 0;
}
