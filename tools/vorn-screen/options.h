#pragma once
// The command line of vorn-screen.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

struct ScreenToolOptions {
    uint32_t columns;
    uint32_t rows;
    uint8_t inputEncodings;
    uint8_t outputEncoding;
    bool cjkWidth;
    int32_t saveLines;
    bool typeGiven = false;
    std::u16string typed;
    bool scrollback = false;
    bool cursor = false;
    bool attrs = false;
    std::string replay; // empty: run command
    std::vector<std::string> command;
};

// Fills options from argv; false with a one-line message in error on bad usage.
bool parseScreenToolArgs(int argc, char** argv, ScreenToolOptions& options, std::string& error);

// The --type text: UTF-8 with the escapes \e \r \n \t \\ \xHH, as UTF-16 code units.
bool unescapeTyped(const std::string& text, std::u16string& out);

} // namespace vorn
