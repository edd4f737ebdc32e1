#pragma once
// The ids of the window commands. Multiples of 16, so that they survive the masking of
// WM_SYSCOMMAND with 0xFFF0 when they come from the window menu.

#include <cstdint>

namespace vorn {

// What the system keeps of a WM_SYSCOMMAND id; the low four bits are its own.
constexpr uint16_t kSysCommandMask = 0xFFF0;

constexpr uint16_t kCmdScrollPageUp = 37120;
constexpr uint16_t kCmdScrollPageDown = 37136;
constexpr uint16_t kCmdScrollLineUp = 37152;
constexpr uint16_t kCmdScrollLineDown = 37168;
constexpr uint16_t kCmdScrollTop = 37184;
constexpr uint16_t kCmdScrollBottom = 37200;
constexpr uint16_t kCmdPopupMenu = 37216;
constexpr uint16_t kCmdPopupSysMenu = 37232;
constexpr uint16_t kCmdNextShell = 37248;
constexpr uint16_t kCmdPrevShell = 37264;
constexpr uint16_t kCmdFind = 37280;
constexpr uint16_t kCmdPrevPrompt = 37296;
constexpr uint16_t kCmdNextPrompt = 37312;
constexpr uint16_t kCmdSelectOutput = 37328;
// Copying the selection by key, and the zoom of the window's font (one pixel a step).
constexpr uint16_t kCmdZoomIn = 37536;
constexpr uint16_t kCmdZoomOut = 37552;
constexpr uint16_t kCmdZoomReset = 37568;
constexpr uint16_t kCmdCopySelection = 37584;
constexpr uint16_t kCmdNewShell = 37632;
constexpr uint16_t kCmdNewShellWin = 37648;
constexpr uint16_t kCmdOpenWin = 37664;
constexpr uint16_t kCmdCloseWin = 37680;
constexpr uint16_t kCmdInputSjis = 37696;
constexpr uint16_t kCmdInputEucJp = 37712;
constexpr uint16_t kCmdInputUtf8 = 37728;
constexpr uint16_t kCmdOutputSjis = 37744;
constexpr uint16_t kCmdOutputEucJp = 37760;
constexpr uint16_t kCmdOutputUtf8 = 37776;
constexpr uint16_t kCmdScrollTtyOutput = 37792;
constexpr uint16_t kCmdScrollTtyKeypress = 37808;
constexpr uint16_t kCmdReverseVideo = 37824;
constexpr uint16_t kCmdBsAsDel = 37840;
constexpr uint16_t kCmdCjkWidth = 37856;
constexpr uint16_t kCmdReset = 37872;
constexpr uint16_t kCmdChangeWindowStyle = 37888;
constexpr uint16_t kCmdZOrderNormal = 37904;
constexpr uint16_t kCmdZOrderTop = 37920;
constexpr uint16_t kCmdZOrderBottom = 37936;
constexpr uint16_t kCmdChangeFont0 = 37952;
constexpr uint16_t kCmdChangeFont1 = 37968;
constexpr uint16_t kCmdChangeFont2 = 37984;
constexpr uint16_t kCmdChangeFont3 = 38000;
constexpr uint16_t kCmdCopy = 38016;
constexpr uint16_t kCmdPaste = 38032;
constexpr uint16_t kCmdAbout = 38048;
// The menu's session list: session i (from 0) has the id kCmdSelectShell + 16 * i.
constexpr uint16_t kCmdSelectShell = 38064;

} // namespace vorn
