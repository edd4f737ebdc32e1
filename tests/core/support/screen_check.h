#pragma once
// Checks of a Screen's invariants through its public state, and small helpers to fill and read
// Screens in tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen.h"

namespace vorn::test {

// Success when the Screen keeps every invariant that checkScreen knows: cursor, curLine, region
// and selection (as dumpScreen reports them), the list's links and count, the page's size and
// rows' widths, the scrollback limit and the view, and the attribute bits; the failure names
// every fault.
::testing::AssertionResult screenIsSound(const Screen& s);

#define EXPECT_SOUND(screen) EXPECT_TRUE(::vorn::test::screenIsSound(screen))
#define ASSERT_SOUND(screen) ASSERT_TRUE(::vorn::test::screenIsSound(screen))

// What dumpScreen writes.
std::string dumpText(const Screen& s);

// A Screen of w by h with the given scrollback limit.
void shape(Screen& s, uint32_t w, uint32_t h, uint32_t saveLines = 0);

// Writes each code unit with writeChar and the current attribute.
void write(Screen& s, const std::u16string& text);

// Code units as readable text: ASCII as it is, every other unit as <hhhh>.
std::string readable(const std::u16string& units);
// A Line's characters with trailing blanks cut, readable; "<none>" for no Line.
std::string textOf(const Line* line);
// Every Line of the list, oldest first.
std::vector<std::string> listText(const Screen& s);
// The page rows, top first.
std::vector<std::string> pageRows(const Screen& s);

// Fills every page row y with the text "r<y>" and returns the cursor home; the rows can then be
// followed as they move.
void labelRows(Screen& s);

} // namespace vorn::test
