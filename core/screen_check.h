#pragma once
// The invariants of a Screen, checked through its state: the ones dumpScreen reports on and the
// further ones every operation keeps (the list's links and count, the page's size and Lines, the
// scrollback limit, the view, the stored attribute bits, the clusters cells name). The tests and
// the fuzz targets hold every operation to them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/screen.h"

namespace vorn {

// What a fault concerns. dumpScreen prints the faults of the first four after the state they
// are about; the others it does not report.
enum class ScreenFaultPart : uint8_t { cursor, curLine, region, selection, other };

struct ScreenFault {
    ScreenFaultPart part;
    std::string text; // for dumpScreen's parts, exactly what it prints after "ERR: "
};

// True when every invariant holds. Otherwise false, and when faults is given it receives every
// fault found, each part's in a fixed order. A list whose links run in a circle is reported as
// such and then not walked further.
bool checkScreen(const Screen& s, std::vector<ScreenFault>* faults = nullptr);

// The faults as one line of text, "; " between them.
std::string faultText(const std::vector<ScreenFault>& faults);

} // namespace vorn
