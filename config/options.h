#pragma once
// Every setting of the program, filled once at start-up from the built-in defaults, the
// ".Xdefaults" file of the home directory and the command line, all three through optionTable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/values.h"

namespace vorn {

constexpr size_t kAcceleratorCount = 28;
constexpr size_t kFontSetCount = 4;

// Sane ceilings for the integers that size allocations or pixel arithmetic.
constexpr int32_t kMaxSaveLines = 100000;
constexpr int32_t kMaxScrollLines = 100000;
constexpr int32_t kMaxWheelLines = 1000;
constexpr int32_t kMaxFontSize = 1000;
constexpr int32_t kMaxLineSpace = 1000;

struct Options {
    Options();

    // Defaults, then the resource file chosen by "-class", then the command line. False means
    // the process is to end: help was printed or an error reported.
    bool fillOptions(int argc, const char* const* argv);
    // False, silently, when the file cannot be opened.
    bool applyResourceFile(const std::string& path, const std::string& resourceClass);
    bool parseCommandLine(int argc, const char* const* argv);
    // The rows with a short name, or every row when full.
    void printOptions(bool full);
    // The exit status after fillOptions or parseCommandLine returned false: 2 when an argument
    // was invalid or its value missing, 0 after a help request.
    int failureStatus = 0;
    // multichar_encoding and cjkWidth as the locale (LC_ALL, LC_CTYPE or LANG) gives them; the
    // first step of fillOptions.
    void applyLocaleDefaults(const std::string& locale);

    // The 16 switches.
    uint8_t multichar_encoding;
    uint8_t multichar_mixdisp;
    uint8_t colorBDMode;
    uint8_t colorULMode;
    uint8_t colorRVMode;
    uint8_t scrollHide;
    uint8_t scrollRight;
    uint8_t scrollTtyOutput;
    uint8_t scrollTtyKeypress;
    uint8_t reverseVideo;
    uint8_t bsAsDel;
    uint8_t cjkWidth;
    uint8_t useBell;
    uint8_t swapDropPath;
    uint8_t iconic;
    uint8_t useSkin;
    // What programs may do with the system clipboard through OSC 52: set it (on by default) and
    // read it (off by default: a program over ssh could read whatever was copied).
    uint8_t allowClipboardRead;
    uint8_t allowClipboardWrite;

    // Colours, COLORREF.
    uint32_t foreground;
    uint32_t background;
    uint32_t cursorColor;
    uint32_t cursorImeColor;
    uint32_t selectColor;
    uint32_t colorBD;
    uint32_t colorUL;
    uint32_t colorRV;
    uint32_t color0, color1, color2, color3, color4, color5, color6, color7;
    uint32_t color8, color9, color10, color11, color12, color13, color14, color15;
    // color0 to color15 by index (0 to 15).
    uint32_t paletteColour(int index) const;

    // The option "class" ("class" is a keyword of the language).
    std::string className;

    // Font set groups, indexed 0 to 3 (keys font, font1, font2, font3 and so on). An empty face
    // name is not set.
    std::array<std::string, kFontSetCount> font;
    std::array<int32_t, kFontSetCount> fontSize;
    std::array<int32_t, kFontSetCount> lineSpace;
    std::array<Border, kFontSetCount> internalBorder;

    std::string titleFont;
    int32_t titleFontSize;
    uint32_t titleForeground;
    uint32_t titleBackground;

    int32_t saveLines;
    int32_t scrollLines;
    int32_t scrollLinesWheel;

    // Empty strings are not set.
    std::string backgroundBitmap;
    std::string skinBitmap;
    std::string title;
    std::string termName;
    // The answer to ENQ; empty sends nothing.
    std::string answerbackString;

    uint8_t windowZorder;
    Geometry geometry;
    // The arguments after "-e"; empty when there is none (the user's shell runs).
    std::vector<std::string> command;
    // Looked up in this order: the first entry that matches wins.
    std::array<Accelerator, kAcceleratorCount> accelerators;
};

// One row of the option table: a field of one Options record with its parser and formatter.
struct OptionEntry {
    void* target;
    bool (*parser)(std::string_view text, void* target);
    std::string (*formatter)(const void* target);
    const char* key;       // resource key, or null
    const char* shortName; // command-line name without the dash, or null
};

// The rows of the table for options, in table order; the last row has two null names.
std::vector<OptionEntry> optionTable(Options& options);
// Booleans also take "+name" on the command line.
bool isBooleanOption(const OptionEntry& entry);

// $HOME, else the password entry's home or the documents folder, which then becomes $HOME.
// Empty when none can be found.
std::string homeDirectory();

} // namespace vorn
