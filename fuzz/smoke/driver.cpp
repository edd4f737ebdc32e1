// A stand-in for libFuzzer's main, for the native tree: runs a target's entry point over every
// file of the folders given (a missing folder is skipped), then over inputs mutated from them by a
// fixed-seed generator, so that each run sees the same inputs. It stops mutating after the given
// count of inputs or seconds, whichever comes first; a failing input aborts the run, and the input
// is then written to smoke-crash-TARGET in the working folder.
//
//   fuzz_smoke_TARGET [--mutations N] [--seconds S] PATH...
//
// A target that asks libFuzzer to close its standard output or error (-close_fd_mask, from
// LLVMFuzzerInitialize) has them sent to /dev/null here as well.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<uint8_t>;

// What the crash handler writes out.
const Bytes* current = nullptr;
char crashPath[4096];
int messageFd = 2;

void say(const char* text) { (void)!write(messageFd, text, std::strlen(text)); }

void onCrash(int sig)
{
    if (current) {
        int fd = open(crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!write(fd, current->data(), current->size());
            close(fd);
        }
        say("fuzz smoke: the failing input is in ");
        say(crashPath);
        say("\n");
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// xorshift64*: small, fast and the same on every machine.
struct Random {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint64_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
};

// A handful of libFuzzer's simplest mutations, one to four of them stacked.
Bytes mutate(const std::vector<Bytes>& pool, Random& random)
{
    Bytes out = pool.empty() ? Bytes() : pool[random.below(pool.size())];
    const size_t limit = 8192;
    for (size_t steps = 1 + random.below(4); steps > 0; --steps) {
        switch (random.below(7)) {
        case 0: // flip a bit
            if (!out.empty())
                out[random.below(out.size())] ^= static_cast<uint8_t>(1u << random.below(8));
            break;
        case 1: // replace a byte, often by an interesting one
            if (!out.empty()) {
                static const uint8_t interesting[] = {0, 1, 0x1B, '[', ';', '\n', '\'', 0x7F, 0x80, 0xFF};
                out[random.below(out.size())] = random.below(2) ? interesting[random.below(sizeof interesting)]
                                                                : static_cast<uint8_t>(random.next());
            }
            break;
        case 2: // insert a byte
            if (out.size() < limit)
                out.insert(out.begin() + static_cast<long>(random.below(out.size() + 1)),
                           static_cast<uint8_t>(random.next()));
            break;
        case 3: // erase a range
            if (!out.empty()) {
                size_t at = random.below(out.size());
                size_t n = 1 + random.below(std::min<size_t>(out.size() - at, 16));
                out.erase(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + n));
            }
            break;
        case 4: // duplicate a range
            if (!out.empty() && out.size() < limit) {
                size_t at = random.below(out.size());
                size_t n = 1 + random.below(std::min<size_t>(out.size() - at, 64));
                Bytes piece(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + n));
                out.insert(out.begin() + static_cast<long>(random.below(out.size() + 1)), piece.begin(), piece.end());
            }
            break;
        case 5: // splice in a piece of another input
            if (!pool.empty() && out.size() < limit) {
                const Bytes& other = pool[random.below(pool.size())];
                if (!other.empty()) {
                    size_t at = random.below(other.size());
                    size_t n = 1 + random.below(std::min<size_t>(other.size() - at, 256));
                    out.insert(out.begin() + static_cast<long>(random.below(out.size() + 1)),
                               other.begin() + static_cast<long>(at), other.begin() + static_cast<long>(at + n));
                }
            }
            break;
        case 6: // cut the end off
            out.resize(random.below(out.size() + 1));
            break;
        }
    }
    return out;
}

void runOne(const Bytes& input)
{
    current = &input;
    // A copy of exactly the input's size, so that a read past its end is one past a heap block.
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(input.empty() ? 1 : input.size()));
    if (!input.empty())
        std::memcpy(copy, input.data(), input.size());
    LLVMFuzzerTestOneInput(copy, input.size());
    std::free(copy);
    current = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    size_t mutations = 1000;
    double seconds = 5;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--mutations") && i + 1 < argc)
            mutations = std::strtoul(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::strtod(argv[++i], nullptr);
        else
            paths.push_back(argv[i]);
    }

    std::string name = std::filesystem::path(argv[0]).filename().string();
    if (name.rfind("fuzz_smoke_", 0) == 0)
        name.erase(0, std::strlen("fuzz_smoke_"));
    std::snprintf(crashPath, sizeof crashPath, "%s/smoke-crash-%s", std::filesystem::current_path().c_str(),
                  name.c_str());
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        signal(sig, onCrash);

    if (LLVMFuzzerInitialize) {
        char* only[] = {argv[0], nullptr};
        int fakeArgc = 1;
        char** fakeArgv = only;
        LLVMFuzzerInitialize(&fakeArgc, &fakeArgv);
        for (int i = 1; i < fakeArgc; ++i) {
            if (std::strncmp(fakeArgv[i], "-close_fd_mask=", 15) != 0)
                continue;
            const long mask = std::strtol(fakeArgv[i] + 15, nullptr, 10);
            const int null = open("/dev/null", O_WRONLY);
            if (null < 0)
                continue;
            if (mask & 2) {
                messageFd = dup(2);
                if (messageFd < 0)
                    messageFd = 2;
                else
                    dup2(null, 2);
            }
            if (mask & 1)
                dup2(null, 1);
            close(null);
        }
    }

    // The files of each path in turn, sorted; the first path (the seeds) is always run whole,
    // the others (a corpus may hold thousands) only while half the time is left.
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    std::vector<Bytes> pool;
    size_t ran = 0, found = 0;
    for (size_t p = 0; p < paths.size(); ++p) {
        std::vector<std::string> files;
        std::error_code error;
        if (std::filesystem::is_regular_file(paths[p], error)) {
            files.push_back(paths[p]);
        } else if (std::filesystem::is_directory(paths[p], error)) {
            for (const auto& entry : std::filesystem::directory_iterator(paths[p], error))
                if (entry.is_regular_file(error))
                    files.push_back(entry.path().string());
        }
        std::sort(files.begin(), files.end());
        found += files.size();
        for (const std::string& file : files) {
            if (p > 0 && elapsed() > seconds / 2)
                break;
            std::ifstream in(file, std::ios::binary);
            Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            runOne(bytes);
            ++ran;
            if (pool.size() < 4096)
                pool.push_back(std::move(bytes));
        }
    }
    Random random;
    size_t mutated = 0;
    runOne(Bytes());
    for (; mutated < mutations && elapsed() < seconds; ++mutated)
        runOne(mutate(pool, random));

    char line[200];
    std::snprintf(line, sizeof line, "fuzz smoke %s: %zu of %zu files, %zu mutated inputs, %.1f s\n", name.c_str(), ran,
                  found, mutated, elapsed());
    say(line);
    return 0;
}
