#pragma once
// The program's version, as the About dialog and the version reports give it.

namespace vorn {

inline constexpr char kVersion[] = "2.0.27";

} // namespace vorn
