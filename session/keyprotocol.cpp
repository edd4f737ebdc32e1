#include "session/keyprotocol.h"

#include "core/keyflags.h"
#include "platform/keyboard.h"
#include "platform/virtualkeys.h"
#include "session/tty.h"

namespace vorn {

namespace {

// The protocols' modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4.
unsigned modifierParameter(unsigned modifiers)
{
    unsigned m = 1;
    if (modifiers & kModifierShift)
        m += 1;
    if (modifiers & kModifierAlt)
        m += 2;
    if (modifiers & kModifierCtrl)
        m += 4;
    return m;
}

// Escape, Enter, Tab and Backspace: keys that give a control character of their own.
unsigned controlKeyCode(unsigned vk)
{
    switch (vk) {
    case kVkEscape:
        return 27;
    case kVkReturn:
        return 13;
    case kVkTab:
        return 9;
    case kVkBack:
        return 127;
    default:
        return 0;
    }
}

void csiU(std::string& out, unsigned code, unsigned m)
{
    out = "\x1b[" + std::to_string(code);
    if (m > 1)
        out += ";" + std::to_string(m);
    out += "u";
}

void otherKeysForm(std::string& out, unsigned code, unsigned m)
{
    out = "\x1b[27;" + std::to_string(m) + ";" + std::to_string(code) + "~";
}

// The functional keys with modifiers: ESC [ 1 ; mods letter or ESC [ number ; mods ~. Without
// modifiers they keep their legacy bytes.
bool functionalKey(unsigned vk, unsigned m, std::string& out)
{
    static const struct {
        unsigned char vk;
        unsigned char number;
        char final;
    } kKeys[] = {
        {0x26, 1, 'A'},  {0x28, 1, 'B'},  {0x27, 1, 'C'},  {0x25, 1, 'D'},  {0x24, 1, 'H'},  {0x23, 1, 'F'},
        {0x2D, 2, '~'},  {0x2E, 3, '~'},  {0x21, 5, '~'},  {0x22, 6, '~'},  {0x70, 1, 'P'},  {0x71, 1, 'Q'},
        {0x72, 13, '~'}, {0x73, 1, 'S'},  {0x74, 15, '~'}, {0x75, 17, '~'}, {0x76, 18, '~'}, {0x77, 19, '~'},
        {0x78, 20, '~'}, {0x79, 21, '~'}, {0x7A, 23, '~'}, {0x7B, 24, '~'},
    };
    for (const auto& k : kKeys)
        if (k.vk == vk) {
            out = "\x1b[" + std::to_string(k.number) + ";" + std::to_string(m) + k.final;
            return true;
        }
    return false;
}

bool progressive(unsigned vk, unsigned modifiers, std::string& out)
{
    const unsigned m = modifierParameter(modifiers);
    if (m > 1 && functionalKey(vk, m, out))
        return true;
    const bool ctrlOrAlt = modifiers & (kModifierCtrl | kModifierAlt);
    if (unsigned code = controlKeyCode(vk)) {
        // Enter, Tab and Backspace keep their bytes when unmodified, so that a shell stays usable
        // after a program that left the flags set.
        if (code != 27 && m == 1)
            return false;
        csiU(out, code, m);
        return true;
    }
    unsigned char base = 0;
    if (!ctrlOrAlt || !translateKey(vk, false, false, base) || base < 0x20 || base > 0x7E)
        return false;
    // The key's own character without Shift (a letter in lower case); Shift is in the modifiers.
    csiU(out, base, m);
    return true;
}

bool otherKeys(unsigned vk, unsigned modifiers, uint8_t level, std::string& out)
{
    const unsigned m = modifierParameter(modifiers);
    if (m == 1)
        return false;
    const bool ctrl = modifiers & kModifierCtrl;
    const bool alt = modifiers & kModifierAlt;
    const bool shift = modifiers & kModifierShift;
    if (unsigned code = controlKeyCode(vk)) {
        if (code == 127)
            code = 8;
        // Level 1 leaves Alt and Shift alone to their legacy forms.
        if (level == 1 && !ctrl)
            return false;
        otherKeysForm(out, code, m);
        return true;
    }
    unsigned char c = 0;
    if (!translateKey(vk, shift, (modifiers & kModifierCapsLock) != 0, c) || c < 0x20 || c > 0x7E)
        return false;
    if (!ctrl && !alt) {
        // Shift alone changes the character, which says it all; only a key that Shift does not
        // change (the space bar) needs the sequence.
        unsigned char plain = 0;
        if (level == 1 || !translateKey(vk, false, false, plain) || plain != c)
            return false;
    } else if (level == 1) {
        // Level 1 only for what the legacy bytes cannot say: Ctrl on a key without a control
        // character of its own, or Ctrl+Shift on a letter.
        const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        const bool hasControl =
            letter || c == '@' || (c >= '[' && c <= '_') || c == ' ' || c == '?' || (c >= '2' && c <= '8');
        if (!ctrl || (hasControl && !(shift && letter)))
            return false;
    }
    otherKeysForm(out, c, m);
    return true;
}

} // namespace

bool protocolKey(unsigned vk, unsigned modifiers, uint8_t keyFlags, uint8_t otherKeysLevel, std::string& out)
{
    if (keyFlags & KEY_FLAG_DISAMBIGUATE)
        return progressive(vk, modifiers, out);
    if (otherKeysLevel)
        return otherKeys(vk, modifiers, otherKeysLevel, out);
    return false;
}

} // namespace vorn
