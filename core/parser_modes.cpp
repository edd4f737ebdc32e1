// DEC private modes (ESC [ ? n h/l/r/s/t) and their bits in the mode word.

#include "core/parser.h"

namespace vorn {

namespace {

// Both callers take 0 to mean an unknown number: decModeState answers 0 for it and applyDecModes
// skips it. 1047 and 1049 also fall to 0 here, so each caller has to handle them before calling.
uint32_t decModeBit(int32_t mode)
{
    switch (mode) {
    case 1:
        return MODE_APP_CURSOR;
    case 2:
        return MODE_VT52;
    case 3:
        return MODE_STORED3;
    case 4:
        return MODE_STORED4;
    case 5:
        return MODE_REVERSE_VIDEO;
    case 6:
        return MODE_STORED6;
    case 7:
        return MODE_STORED7;
    case 9:
        return MODE_MOUSE_X10;
    case 25:
        return MODE_CURSOR_VISIBLE;
    case 35:
        return MODE_STORED35;
    case 40:
        return MODE_STORED40;
    case 47:
        return MODE_ALTERNATE;
    case 66:
        return MODE_APP_KEYPAD;
    case 67:
        return MODE_BS_AS_DEL;
    // These four share one bit, so a query for 1003 gives the same answer as one for 1000,
    // whichever was set.
    case 1000:
    case 1001:
    case 1002:
    case 1003:
        return MODE_MOUSE;
    case 1010:
        return MODE_SCROLL_ON_OUTPUT;
    case 1011:
        return MODE_SCROLL_ON_KEYPRESS;
    case 1004:
        return MODE_FOCUS_EVENTS;
    case 1006:
        return MODE_MOUSE_SGR;
    case 2004:
        return MODE_BRACKETED_PASTE;
    case 2026:
        return MODE_SYNC_OUTPUT;
    default:
        return 0;
    }
}

} // namespace

// The result is the DECRPM value: 0 not recognised, 1 set, 2 reset, 3 permanently set, 4
// permanently reset. The fixed answers for 6 and 7 must precede the lookup, because decModeBit has
// bits for both and would turn them into 1 or 2.
uint8_t decModeState(const Terminal& t, int32_t mode)
{
    switch (mode) {
    case 6: // there is no origin mode
        return 4;
    case 7: // auto-wrap is always on
        return 3;
    case 1047:
    case 1049:
        return (t.modes & MODE_ALTERNATE) ? 1 : 2;
    default:
        break;
    }
    uint32_t bit = decModeBit(mode);
    if (!bit)
        return 0;
    return (t.modes & bit) ? 1 : 2;
}

uint8_t ansiModeState(const Terminal& t, int32_t mode)
{
    if (mode == 4) // IRM
        return t.currentScreen->insertMode ? 1 : 2;
    return 0;
}

void reportMode(Terminal& t, bool dec, const std::vector<int32_t>& params)
{
    // An empty list asks about mode 0, which neither table knows, so the reply is still sent, with
    // state 0.
    int32_t mode = params.empty() ? 0 : params[0];
    if (dec)
        queueReply(t, "\x1b[?%d;%d$y", int(mode), int(decModeState(t, mode)));
    else
        queueReply(t, "\x1b[%d;%d$y", int(mode), int(ansiModeState(t, mode)));
}

void keyboardProtocol(Terminal& t, char16_t marker, const std::vector<int32_t>& params)
{
    const uint32_t a = params.empty() ? 0u : uint32_t(params[0]);
    KeyFlagStack& stack = t.keyStack();
    switch (marker) {
    case '>':
        stack.push(a);
        break;
    case '<':
        // A missing or zero count pops one entry.
        stack.pop(a ? a : 1u);
        break;
    case '=':
        // The second parameter defaults to 1 when missing or zero: "ESC [ = 5 u" calls set(5, 1).
        stack.set(a, params.size() < 2 || params[1] == 0 ? 1u : uint32_t(params[1]));
        break;
    case '?':
        queueReply(t, "\x1b[?%uu", unsigned(stack.flags));
        break;
    default:
        break;
    }
}

void applyDecModes(Terminal& t, char16_t final, const std::vector<int32_t>& params)
{
    if (final != 'h' && final != 'l' && final != 'r' && final != 's' && final != 't')
        return;
    char op = char(final);
    for (int32_t mode : params) {
        if (mode == 1047) {
            // Leaving (or re-entering) the alternate screen clears it first.
            if (t.modes & MODE_ALTERNATE)
                t.currentScreen->eraseDisplay(2);
            t.setMode(op, MODE_ALTERNATE);
        } else if (mode == 1049) {
            t.setMode(op, MODE_ALTERNATE);
            // Tested after the switch, unlike 1047 above: the erase depends on the state setMode
            // has left, and acts on the screen that is current by then.
            if (t.modes & MODE_ALTERNATE)
                t.currentScreen->eraseDisplay(2);
        } else if (uint32_t bit = decModeBit(mode)) {
            // An unknown number is passed over, and the rest of the list still applies.
            t.setMode(op, bit);
        }
    }
}

} // namespace vorn
