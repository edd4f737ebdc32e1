#pragma once
// The GDI engine: draws the runs that core/render.h builds into a device context, one ExtTextOutW
// per run. Device contexts are HDCs, kept opaque so that this header needs no Win32 header. Only
// in the Win32 build.

#include <cstdint>

#include "core/colours.h"
#include "core/render.h"

namespace vorn {

struct Screen;
struct FontSet;

// The runs of the view within dc's clip box (dc's origin at the text area), into record (cleared
// first). Call it with the session's lock held.
void recordScreen(void* dc, const Screen& screen, const FontSet& fontSet, const ColourSet& colourSet, int32_t lineSpace,
                  uint32_t flags, RunRecord& record);

// Draws the recorded runs into dc, whose clip is set by the caller; needs no lock. The font in
// place before the call is put back at the end.
void drawRecord(void* dc, const RunRecord& record, const FontSet& fontSet, const ColourSet& colourSet, uint32_t flags);

} // namespace vorn
