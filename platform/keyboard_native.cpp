/*
 * Translates virtual keys by a fixed US layout: letters, digits and keypad digits by arithmetic on
 * the key code, the rest by a search of kKeys. A key found in none of these gives false and leaves
 * c as it was.
 */
#include "platform/keyboard.h"

#include "platform/virtualkeys.h"

namespace vorn {

namespace {

struct KeyPair {
    uint16_t vk;
    char plain;
    char shifted;
};

// The US layout's punctuation keys (VK_OEM_*), the keys that give a control character, and the
// numeric keypad, which gives the same character whatever Shift says.
const KeyPair kKeys[] = {
    {kVkTab, '\t', '\t'},     {kVkReturn, '\r', '\r'}, {kVkEscape, 0x1B, 0x1B}, {kVkSpace, ' ', ' '},
    {kVkOem1, ';', ':'},      {kVkOemPlus, '=', '+'},  {kVkOemComma, ',', '<'}, {kVkOemMinus, '-', '_'},
    {kVkOemPeriod, '.', '>'}, {kVkOem2, '/', '?'},     {kVkOem3, '`', '~'},     {kVkOem4, '[', '{'},
    {kVkOem5, '\\', '|'},     {kVkOem6, ']', '}'},     {kVkOem7, '\'', '"'},    {kVkOem102, '\\', '|'},
    {kVkMultiply, '*', '*'},  {kVkAdd, '+', '+'},      {kVkSubtract, '-', '-'}, {kVkDecimal, '.', '.'},
    {kVkDivide, '/', '/'},
};

// Indexed by the digit's value: Shift with '2' gives entry 2, '@'.
const char kShiftedDigits[] = ")!@#$%^&*(";

} // namespace

bool translateKey(unsigned vk, bool shift, bool capsLock, unsigned char& c)
{
    if (vk >= 'A' && vk <= 'Z') {
        // Shift and Caps Lock cancel each other. Key 0x41 gives 'A' when exactly one is on,
        // otherwise 0x41 + 0x20 = 0x61, 'a'.
        c = static_cast<unsigned char>(shift != capsLock ? vk : vk + 0x20);
        return true;
    }
    if (vk >= '0' && vk <= '9') {
        // Caps Lock counts for letters only; here and in the table Shift alone chooses.
        c = static_cast<unsigned char>(shift ? kShiftedDigits[vk - '0'] : vk);
        return true;
    }
    if (vk >= kVkNumpad0 && vk <= kVkNumpad9) {
        c = static_cast<unsigned char>('0' + (vk - kVkNumpad0));
        return true;
    }
    for (const KeyPair& k : kKeys)
        if (k.vk == vk) {
            c = static_cast<unsigned char>(shift ? k.shifted : k.plain);
            return true;
        }
    return false;
}

} // namespace vorn
