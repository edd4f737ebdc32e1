#pragma once
// The ids of the window commands. Multiples of 16, so that they survive the masking of
// WM_SYSCOMMAND with 0xFFF0 when they come from the window menu.

#include <cstdint>

namespace vorn {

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
constexpr uint16_t kCmdNewShell = 37632;
constexpr uint16_t kCmdNewShellWin = 37648;
constexpr uint16_t kCmdOpenWin = 37664;
constexpr uint16_t kCmdCloseWin = 37680;
constexpr uint16_t kCmdChangeFont0 = 37952;
constexpr uint16_t kCmdChangeFont1 = 37968;
constexpr uint16_t kCmdChangeFont2 = 37984;
constexpr uint16_t kCmdChangeFont3 = 38000;
constexpr uint16_t kCmdPaste = 38032;

} // namespace vorn
