#pragma once
// What vorn-screen prints of a screen.

#include "core/linktable.h"
#include "core/screen.h"

#include <cstdio>

namespace vorn {

struct PrintOptions {
    bool scrollback = false;          // the scrollback lines first
    bool cursor = false;              // a last line "cursor ROW COL"
    bool attrs = false;               // one JSON object per row instead of text
    const LinkTable* links = nullptr; // the URIs of the cells' hyperlinks
};

void printScreen(const Screen& screen, const PrintOptions& options, std::FILE* out);

} // namespace vorn
