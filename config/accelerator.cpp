// Key names and accelerators such as "shiftL,ctrlL,N".
#include "config/keynames.h"
#include "config/text.h"
#include "config/values.h"

#include <cstdio>

namespace vorn {

// Table names are tried first, without regard to case, and only then is the text read as a number.
// On failure keyCode keeps its old value.
bool parseKeyName(std::string_view text, uint16_t& keyCode)
{
    for (const KeyName& row : keyNameTable)
        if (equalsIgnoreCase(text, row.name)) {
            keyCode = row.keyCode;
            return true;
        }
    int32_t number;
    if (!parseInteger(text, number))
        return false;
    // Only the low byte is kept, so 321 (0x141) is stored as 65 (0x41).
    keyCode = uint16_t(uint32_t(number) & 0xFF);
    return true;
}

std::string formatKeyName(uint16_t keyCode)
{
    // Code 0 stands for no key and gives empty text.
    if (keyCode == 0)
        return std::string();
    for (const KeyName& row : keyNameTable)
        if (row.keyCode == keyCode)
            return row.name;
    // The longest result, "0xFFFF" with its terminator, takes 7 bytes.
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", unsigned(keyCode));
    return text;
}

namespace {

// The modifier bits a key code stands for; 0 for an ordinary key.
uint8_t modifierBits(uint16_t keyCode)
{
    switch (keyCode) {
    case 0x10:
        return kModShift;
    case 0x11:
        return kModCtrl;
    case 0x12:
        return kModAlt;
    case 0xA0:
        return kModShiftL;
    case 0xA1:
        return kModShiftR;
    case 0xA2:
        return kModCtrlL;
    case 0xA3:
        return kModCtrlR;
    case 0xA4:
        return kModAltL;
    case 0xA5:
        return kModAltR;
    default:
        return 0;
    }
}

// "shift" for both bits of a modifier field, "shiftL" or "shiftR" for one.
void addModifier(std::vector<std::string>& names, uint8_t field, const char* name)
{
    if (field == 3)
        names.push_back(name);
    else if (field == 1)
        names.push_back(std::string(name) + "L");
    else if (field == 2)
        names.push_back(std::string(name) + "R");
}

} // namespace

// The tokens are gathered in locals, so a bad one leaves field untouched. Empty text succeeds and
// clears the binding.
bool parseAccelerator(std::string_view text, Accelerator& field)
{
    uint8_t modifiers = 0;
    uint16_t key = 0;
    for (const std::string& token : splitList(text)) {
        uint16_t code;
        if (!parseKeyName(token, code))
            return false;
        // Modifiers add up in any order, but a later ordinary key replaces an earlier one: "A,B"
        // keeps B.
        if (uint8_t bits = modifierBits(code))
            modifiers |= bits;
        else
            key = code;
    }
    field.modifiers = modifiers;
    field.virtualKey = key;
    return true;
}

std::string formatAccelerator(const Accelerator& field)
{
    // Modifiers without a key are no binding, so they are not written.
    if (field.virtualKey == 0)
        return std::string();
    std::vector<std::string> names;
    // Each modifier has two bits, shift lowest, then ctrl, then alt. A value of 5 splits into 1, 1
    // and 0 and gives "shiftL,ctrlL" before the key.
    addModifier(names, field.modifiers & 3, "shift");
    addModifier(names, field.modifiers >> 2 & 3, "ctrl");
    addModifier(names, field.modifiers >> 4 & 3, "alt");
    names.push_back(formatKeyName(field.virtualKey));
    return joinList(names);
}

} // namespace vorn
