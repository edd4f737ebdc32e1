#pragma once
// The Win32 virtual-key codes that platform-free code names, as numbers (the Win32 headers name
// them VK_*; platform/keyboard_win.cpp checks that the two agree). Letters and digits are their
// ASCII capitals and digits.

#include <cstdint>

namespace vorn {

constexpr uint16_t kVkBack = 0x08;
constexpr uint16_t kVkTab = 0x09;
constexpr uint16_t kVkReturn = 0x0D;
constexpr uint16_t kVkShift = 0x10;
constexpr uint16_t kVkControl = 0x11;
constexpr uint16_t kVkMenu = 0x12; // Alt
constexpr uint16_t kVkEscape = 0x1B;
constexpr uint16_t kVkSpace = 0x20;
constexpr uint16_t kVkPrior = 0x21; // Page Up
constexpr uint16_t kVkNext = 0x22;  // Page Down
constexpr uint16_t kVkEnd = 0x23;
constexpr uint16_t kVkHome = 0x24;
constexpr uint16_t kVkLeft = 0x25;
constexpr uint16_t kVkUp = 0x26;
constexpr uint16_t kVkRight = 0x27;
constexpr uint16_t kVkDown = 0x28;
constexpr uint16_t kVkInsert = 0x2D;
constexpr uint16_t kVkDelete = 0x2E;
constexpr uint16_t kVkNumpad0 = 0x60;
constexpr uint16_t kVkNumpad9 = 0x69;
constexpr uint16_t kVkMultiply = 0x6A;
constexpr uint16_t kVkAdd = 0x6B;
constexpr uint16_t kVkSubtract = 0x6D;
constexpr uint16_t kVkDecimal = 0x6E;
constexpr uint16_t kVkDivide = 0x6F;
constexpr uint16_t kVkF1 = 0x70;
constexpr uint16_t kVkF10 = 0x79;
constexpr uint16_t kVkF24 = 0x87;
constexpr uint16_t kVkLShift = 0xA0;
constexpr uint16_t kVkRShift = 0xA1;
constexpr uint16_t kVkLControl = 0xA2;
constexpr uint16_t kVkRControl = 0xA3;
constexpr uint16_t kVkLMenu = 0xA4;
constexpr uint16_t kVkRMenu = 0xA5;
// The punctuation keys, named by what they give on a US layout.
constexpr uint16_t kVkOem1 = 0xBA;      // ; :
constexpr uint16_t kVkOemPlus = 0xBB;   // = +
constexpr uint16_t kVkOemComma = 0xBC;  // , <
constexpr uint16_t kVkOemMinus = 0xBD;  // - _
constexpr uint16_t kVkOemPeriod = 0xBE; // . >
constexpr uint16_t kVkOem2 = 0xBF;      // / ?
constexpr uint16_t kVkOem3 = 0xC0;      // ` ~
constexpr uint16_t kVkOem4 = 0xDB;      // [ {
constexpr uint16_t kVkOem5 = 0xDC;      // \ |
constexpr uint16_t kVkOem6 = 0xDD;      // ] }
constexpr uint16_t kVkOem7 = 0xDE;      // ' "
constexpr uint16_t kVkOem102 = 0xE2;    // \ | of the key beside the left Shift

} // namespace vorn
