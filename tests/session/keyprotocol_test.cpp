// Keys under the progressive keyboard protocol and under xterm's modifyOtherKeys, as a session
// sends them.

#include "session/tty.h"

#include "core/parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vorn {
namespace {

// These combine with |. The modifier number in the expected sequences is 1 plus 1 for Shift, 2 for
// Alt and 4 for Ctrl, so C | A gives 1 + 4 + 2 = 7 and C | S gives 6. Caps Lock adds nothing in
// the case that includes it.
constexpr unsigned S = kModifierShift, C = kModifierCtrl, A = kModifierAlt, L = kModifierCapsLock;
// A std::string, because two plain literals or pointers cannot be joined with + in the table
// below.
const std::string ESC = "\x1b";

struct ProtocolKeyCase {
    const char* name;
    // An empty request leaves the fresh session in its default mode, as the shiftF1Legacy case
    // needs.
    const char16_t* request; // what the program sent
    // A letter is given by its uppercase code whatever the modifiers: 'A' without Shift is
    // expected to send "a".
    unsigned vk;
    unsigned modifiers;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup. The suite has no name generator, so its
// tests are only numbered, and this is what puts the case's name into a failure message.
void PrintTo(const ProtocolKeyCase& k, std::ostream* os) { *os << k.name; }

class ProtocolKeys : public ::testing::TestWithParam<ProtocolKeyCase> {};

TEST_P(ProtocolKeys, QueueTheKeysBytes)
{
    const ProtocolKeyCase& k = GetParam();
    Tty tty;
    LockGuard g(tty.lock);
    std::u16string request = k.request;
    // The request goes in already decoded, so the parser can switch modes without a shell or a
    // reader thread.
    tty.decodedQueue.append(request.data(), request.size());
    feedParser(tty);
    // Drops anything the request itself may have queued, so that the comparison sees the key's
    // bytes alone.
    tty.writeQueue.clear();
    tty.sendKey(k.vk, k.modifiers);
    // Compares the whole queue by its size, so an extra byte before or after the sequence fails as
    // well.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tty.writeQueue.data()), tty.writeQueue.size()), k.bytes);
}

// Pushes flag 1, which asks for unambiguous escape codes, onto the stack of keyboard modes.
const char16_t* const kFlag1 = u"\033[>1u";
const char16_t* const kOther2 = u"\033[>4;2m";
const char16_t* const kOther1 = u"\033[>4;1m";
// The pop undoes the push, so the keys must send their legacy bytes again.
const char16_t* const kPopped = u"\033[>1u\033[<u";

// The same key differs between the protocols. Ctrl+Shift+A is 97;6 under flag 1, the unshifted
// letter, but 27;6;65 under modifyOtherKeys, the shifted one; Ctrl+Backspace is 127 in the first
// and 8 in the second. Plain Tab, Enter and Backspace keep their single bytes under flag 1, while
// Escape becomes a sequence. In otherScreensStack the flag is pushed before the switch to the
// alternate screen, which has a stack of its own, so Escape is a bare byte there.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProtocolKeys,
    ::testing::Values(
        // Progressive enhancement, flag 1.
        ProtocolKeyCase{"escape", kFlag1, 0x1B, 0, ESC + "[27u"},
        ProtocolKeyCase{"shiftEscape", kFlag1, 0x1B, S, ESC + "[27;2u"},
        ProtocolKeyCase{"altLetter", kFlag1, 'A', A, ESC + "[97;3u"},
        ProtocolKeyCase{"altShiftLetter", kFlag1, 'A', A | S, ESC + "[97;4u"},
        ProtocolKeyCase{"ctrlI", kFlag1, 'I', C, ESC + "[105;5u"}, ProtocolKeyCase{"tab", kFlag1, 0x09, 0, "\t"},
        ProtocolKeyCase{"ctrlTab", kFlag1, 0x09, C, ESC + "[9;5u"},
        ProtocolKeyCase{"shiftTab", kFlag1, 0x09, S, ESC + "[9;2u"},
        ProtocolKeyCase{"ctrlM", kFlag1, 'M', C, ESC + "[109;5u"}, ProtocolKeyCase{"enter", kFlag1, 0x0D, 0, "\r"},
        ProtocolKeyCase{"ctrlEnter", kFlag1, 0x0D, C, ESC + "[13;5u"},
        ProtocolKeyCase{"ctrlBracket", kFlag1, 0xDB, C, ESC + "[91;5u"},
        ProtocolKeyCase{"ctrlShiftLetter", kFlag1, 'A', C | S, ESC + "[97;6u"},
        ProtocolKeyCase{"ctrlShiftLetterCapsLock", kFlag1, 'A', C | S | L, ESC + "[97;6u"},
        ProtocolKeyCase{"ctrlDigit", kFlag1, '1', C, ESC + "[49;5u"},
        ProtocolKeyCase{"ctrlAltLetter", kFlag1, 'X', C | A, ESC + "[120;7u"},
        ProtocolKeyCase{"ctrlC", kFlag1, 'C', C, ESC + "[99;5u"}, ProtocolKeyCase{"backspace", kFlag1, 0x08, 0, "\x08"},
        ProtocolKeyCase{"ctrlBackspace", kFlag1, 0x08, C, ESC + "[127;5u"},
        ProtocolKeyCase{"plainLetter", kFlag1, 'A', 0, "a"}, ProtocolKeyCase{"shiftLetter", kFlag1, 'A', S, "A"},
        ProtocolKeyCase{"cursorKeyUnchanged", kFlag1, 0x26, 0, ESC + "[A"},
        ProtocolKeyCase{"shiftUp", kFlag1, 0x26, S, ESC + "[1;2A"},
        ProtocolKeyCase{"ctrlLeft", kFlag1, 0x25, C, ESC + "[1;5D"},
        ProtocolKeyCase{"altEnd", kFlag1, 0x23, A, ESC + "[1;3F"},
        ProtocolKeyCase{"ctrlDelete", kFlag1, 0x2E, C, ESC + "[3;5~"},
        ProtocolKeyCase{"shiftF1", kFlag1, 0x70, S, ESC + "[1;2P"},
        ProtocolKeyCase{"ctrlF3", kFlag1, 0x72, C, ESC + "[13;5~"},
        ProtocolKeyCase{"shiftF10", kFlag1, 0x79, S, ESC + "[21;2~"},
        ProtocolKeyCase{"f5Unchanged", kFlag1, 0x74, 0, ESC + "[15~"},
        ProtocolKeyCase{"shiftF1Legacy", u"", 0x70, S, ESC + "[23~"},
        ProtocolKeyCase{"afterPopEscape", kPopped, 0x1B, 0, ESC},
        ProtocolKeyCase{"afterPopCtrlI", kPopped, 'I', C, "\t"},
        ProtocolKeyCase{"otherScreensStack", u"\033[>1u\033[?1049h", 0x1B, 0, ESC},
        // modifyOtherKeys level 2.
        ProtocolKeyCase{"otherCtrlI", kOther2, 'I', C, ESC + "[27;5;105~"},
        ProtocolKeyCase{"otherTab", kOther2, 0x09, 0, "\t"},
        ProtocolKeyCase{"otherCtrlTab", kOther2, 0x09, C, ESC + "[27;5;9~"},
        ProtocolKeyCase{"otherCtrlM", kOther2, 'M', C, ESC + "[27;5;109~"},
        ProtocolKeyCase{"otherCtrlEnter", kOther2, 0x0D, C, ESC + "[27;5;13~"},
        ProtocolKeyCase{"otherShiftEnter", kOther2, 0x0D, S, ESC + "[27;2;13~"},
        ProtocolKeyCase{"otherEscape", kOther2, 0x1B, 0, ESC},
        ProtocolKeyCase{"otherAltLetter", kOther2, 'A', A, ESC + "[27;3;97~"},
        ProtocolKeyCase{"otherCtrlShiftLetter", kOther2, 'A', C | S, ESC + "[27;6;65~"},
        ProtocolKeyCase{"otherCtrlDigit", kOther2, '1', C, ESC + "[27;5;49~"},
        ProtocolKeyCase{"otherCtrlBracket", kOther2, 0xDB, C, ESC + "[27;5;91~"},
        ProtocolKeyCase{"otherShiftLetter", kOther2, 'A', S, "A"},
        ProtocolKeyCase{"otherShiftSpace", kOther2, 0x20, S, ESC + "[27;2;32~"},
        ProtocolKeyCase{"otherCtrlBackspace", kOther2, 0x08, C, ESC + "[27;5;8~"},
        ProtocolKeyCase{"otherOff", u"\033[>4;2m\033[>4m", 'I', C, "\t"},
        // Level 1: only what the legacy bytes cannot say.
        ProtocolKeyCase{"level1CtrlI", kOther1, 'I', C, "\t"},
        ProtocolKeyCase{"level1CtrlShiftLetter", kOther1, 'A', C | S, ESC + "[27;6;65~"},
        ProtocolKeyCase{"level1CtrlDigit", kOther1, '1', C, ESC + "[27;5;49~"},
        ProtocolKeyCase{"level1AltLetter", kOther1, 'A', A, ESC + "a"},
        // The progressive flags take precedence.
        ProtocolKeyCase{"bothAsked", u"\033[>4;2m\033[>1u", 'I', C, ESC + "[105;5u"}));

} // namespace
} // namespace vorn
