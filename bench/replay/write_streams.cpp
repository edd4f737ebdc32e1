// Writes the parser's stream set as files for the whole-process replay comparison:
// write_streams DIR [MEGABYTES] makes DIR/<name> for every stream, MEGABYTES (30 by default) each.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../core/streams.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: write_streams DIR [MEGABYTES]\n");
        return 2;
    }
    const long megabytes = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 30;
    if (megabytes <= 0 || megabytes > 1024) {
        std::fprintf(stderr, "write_streams: MEGABYTES must be 1 to 1024\n");
        return 2;
    }
    for (int kind = 0; kind < vorn::bench::kStreamCount; ++kind) {
        const std::string path = std::string(argv[1]) + "/" + vorn::bench::kStreamNames[kind];
        const std::string bytes = vorn::bench::benchStream(kind, size_t(megabytes) << 20);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "write_streams: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
