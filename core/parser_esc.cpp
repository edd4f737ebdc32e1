// ESC sequences: the ANSI table with the ISO 2022 designations of G0, and the VT52 table.

#include "core/parser.h"

namespace vorn {

namespace {

bool isIntermediate(char16_t u) { return u >= 0x20 && u <= 0x2F; }

// ESC, intermediates, final: what no table entry handles is consumed through its final, so that
// nothing of it shows as text.
ParseResult skipToFinal(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    while (pos < n && isIntermediate(q[pos]))
        ++pos;
    if (pos >= n)
        return ParseResult::incomplete;
    ++pos;
    return ParseResult::complete;
}

} // namespace

ParseResult dispatchEsc(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    if (pos >= n)
        return ParseResult::incomplete;
    char16_t f = q[pos++];
    Screen& s = *t.currentScreen;
    switch (f) {
    case '$': { // multi-byte set to G0
        if (pos >= n)
            return ParseResult::incomplete;
        char16_t g = q[pos++];
        if (g == '@' || g == 'B') {
            t.designatedSet = 2;
        } else if (g == '(') {
            if (pos >= n)
                return ParseResult::incomplete;
            ++pos;
        } else if (isIntermediate(g)) {
            return skipToFinal(t, pos);
        }
        break;
    }
    case '(': { // G0
        if (pos >= n)
            return ParseResult::incomplete;
        char16_t g = q[pos++];
        if (g == 'B' || g == 'J')
            t.designatedSet = 0;
        else if (g == 'I')
            t.designatedSet = 1;
        else if (isIntermediate(g))
            return skipToFinal(t, pos);
        break;
    }
    case ')': // G1 to G3 are not supported
    case '*':
    case '+': {
        if (pos >= n)
            return ParseResult::incomplete;
        char16_t g = q[pos++];
        if (isIntermediate(g))
            return skipToFinal(t, pos);
        break;
    }
    case '7': // DECSC, position only
        s.saveCursor();
        break;
    case '8': // DECRC
        s.restoreCursor();
        break;
    case '=': // DECKPAM
        t.modes |= MODE_APP_KEYPAD;
        break;
    case '>': // DECKPNM
        t.modes &= ~MODE_APP_KEYPAD;
        break;
    case '@':
        if (pos >= n)
            return ParseResult::incomplete;
        ++pos;
        break;
    case 'D': // IND
        s.index();
        break;
    case 'E': // NEL
        s.setCol(0);
        s.index();
        break;
    case 'G':
        // The "Q" is left to be written as a character; without it nothing is waited for.
        if (pos < n && q[pos] == 'Q')
            queueReply(t, "\x1bG0");
        break;
    case 'M': // RI
        s.reverseIndex();
        break;
    case 'P': // DCS
        return dispatchDcs(t, pos);
    case 'X': // SOS
    case '^': // PM
    case '_': // APC
        return skipString(t, pos);
    case 'Z': // DECID
        queueReply(t, "\x1b[?1;2c");
        break;
    case '[':
        return dispatchCsi(t, pos);
    case ']':
        return dispatchOsc(t, pos);
    case 'c': // RIS
        t.resetTty(true, false);
        break;
    default:
        if (isIntermediate(f))
            return skipToFinal(t, pos);
        break;
    }
    return ParseResult::complete;
}

ParseResult dispatchVt52(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    if (pos >= n)
        return ParseResult::incomplete;
    char16_t f = q[pos++];
    Screen& s = *t.currentScreen;
    switch (f) {
    case 'A':
        s.moveRow(-1);
        break;
    case 'B':
        s.moveRow(1);
        break;
    case 'C':
        s.moveCol(1);
        break;
    case 'D':
        s.moveCol(-1);
        break;
    case 'H':
        s.setRow(0);
        s.setCol(0);
        break;
    case 'I':
        s.reverseIndex();
        break;
    case 'J':
        s.eraseDisplay(0);
        break;
    case 'K':
        s.eraseLine(0);
        break;
    case 'Y': {
        if (pos + 1 >= n)
            return ParseResult::incomplete;
        // Unsigned on purpose: a code unit below the space lands on the last row or column.
        uint32_t row = uint32_t(q[pos]) - 32u;
        uint32_t col = uint32_t(q[pos + 1]) - 32u;
        pos += 2;
        s.setRow(row);
        s.setCol(col);
        break;
    }
    case 'Z':
        queueReply(t, "\x1b/Z");
        break;
    case '<':
        t.modes &= ~MODE_VT52;
        break;
    default:
        break;
    }
    return ParseResult::complete;
}

} // namespace vorn
