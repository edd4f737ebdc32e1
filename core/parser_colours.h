#pragma once
// The colour commands of OSC (parser_colours.cpp). Internal to the parser files.

#include <cstdint>
#include <string>

#include "core/terminal.h"

namespace vorn {

// 4, 10, 11, 12, 104, 110, 111, 112.
bool isColourCommand(uint32_t command);

// A colour value: "#" and 3, 6, 9 or 12 hex digits, "rgb:" and three "/"-separated
// components of 1 to 4 hex digits, or a colour name of the resource file. False, and colour
// unchanged, for anything else.
bool parseColourValue(const Terminal& t, const std::u16string& value, Colour& colour);

// Applies one colour command with its text (what followed "n;", or nothing); replies end with
// BEL when bel, else with ESC backslash. A field with a bad colour value changes and answers
// nothing.
void colourCommand(Terminal& t, uint32_t command, const std::u16string& text, bool bel);

} // namespace vorn
