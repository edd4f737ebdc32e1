#include "platform/keyboard.h"

namespace vorn {

namespace {

struct KeyPair {
    unsigned char vk;
    char plain;
    char shifted;
};

// The US layout's punctuation keys (VK_OEM_*), the keys that give a control character, and the
// numeric keypad, which gives the same character whatever Shift says.
const KeyPair kKeys[] = {
    {0x09, '\t', '\t'}, {0x0D, '\r', '\r'}, {0x1B, 0x1B, 0x1B}, {0x20, ' ', ' '},  {0xBA, ';', ':'}, {0xBB, '=', '+'},
    {0xBC, ',', '<'},   {0xBD, '-', '_'},   {0xBE, '.', '>'},   {0xBF, '/', '?'},  {0xC0, '`', '~'}, {0xDB, '[', '{'},
    {0xDC, '\\', '|'},  {0xDD, ']', '}'},   {0xDE, '\'', '"'},  {0xE2, '\\', '|'}, {0x6A, '*', '*'}, {0x6B, '+', '+'},
    {0x6D, '-', '-'},   {0x6E, '.', '.'},   {0x6F, '/', '/'},
};

const char kShiftedDigits[] = ")!@#$%^&*(";

} // namespace

bool translateKey(unsigned vk, bool shift, bool capsLock, unsigned char& c)
{
    if (vk >= 'A' && vk <= 'Z') {
        c = static_cast<unsigned char>(shift != capsLock ? vk : vk + 0x20);
        return true;
    }
    if (vk >= '0' && vk <= '9') {
        c = static_cast<unsigned char>(shift ? kShiftedDigits[vk - '0'] : vk);
        return true;
    }
    if (vk >= 0x60 && vk <= 0x69) { // VK_NUMPAD0 .. VK_NUMPAD9
        c = static_cast<unsigned char>('0' + (vk - 0x60));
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
