// Control sequences: reading ESC [ marker parameters intermediates final, and the control
// functions without marker (cursor, erase, edit, scroll region, reports).

#include "core/parser.h"
#include "core/parser_plain.h"
#include "core/version.h"

namespace vorn {

namespace {

int32_t negate(int32_t v) { return toSigned(0u - uint32_t(v)); }

} // namespace

ParseResult dispatchCsi(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    size_t i = pos; // kept in a register while the parameters are read
    if (i >= n)
        return ParseResult::incomplete;
    char16_t marker = 0;
    char16_t u = q[i];
    if (u == '<' || u == '=' || u == '>' || u == '?') {
        marker = u;
        ++i;
    }

    std::vector<int32_t>& params = t.csiParams;
    params.clear();
    uint32_t value = 0; // wraps around in 32 bits, as the parameters are read without limit
    bool digits = false;
    bool joined = false;  // some parameter has ":" sub-parameters: csiJoined is kept alongside
    bool foreign = false; // a parameter byte other than digits, ";" and ":" ("<" ... "?")
    for (;; ++i) {
        if (i >= n)
            return ParseResult::incomplete;
        u = q[i];
        if (uint16_t(u - '0') <= 9) {
            do {
                value = value * 10u + uint32_t(u - '0');
                if (++i >= n)
                    return ParseResult::incomplete;
                u = q[i];
            } while (uint16_t(u - '0') <= 9);
            digits = true;
        }
        if (u == ';') {
            params.push_back(toSigned(value));
            if (joined)
                t.csiJoined.push_back(0);
            value = 0;
            digits = false;
        } else if (u == ':') {
            if (!joined) {
                joined = true;
                t.csiJoined.assign(params.size(), 0);
            }
            params.push_back(toSigned(value));
            t.csiJoined.push_back(1);
            value = 0;
            digits = false;
        } else if (u >= 0x3C && u <= 0x3F) {
            foreign = true;
        } else {
            break;
        }
    }
    // A sub-parameter after a last ":" counts even when empty, as the group needs its place.
    if (digits || (joined && t.csiJoined.back())) {
        params.push_back(toSigned(value));
        if (joined)
            t.csiJoined.push_back(0);
    }

    // Intermediate bytes (and any parameter byte after them) up to the final.
    char16_t intermediate = 0; // the only one; 0xFFFF for two or more
    while (u >= 0x20 && u <= 0x3F) {
        intermediate = intermediate ? char16_t(0xFFFF) : u;
        if (++i >= n)
            return ParseResult::incomplete;
        u = q[i];
    }
    pos = i + 1; // past the final, whatever it is

    if (u == 'm' && !intermediate && !foreign && !marker) { // SGR, by far the commonest
        applySgr(*t.currentScreen, params, joined ? &t.csiJoined : nullptr);
        return ParseResult::complete;
    }
    if (intermediate == ' ' && u == 'q' && !marker && !foreign && !joined) {
        setCursorShape(t, params);
        return ParseResult::complete;
    }
    if (intermediate == '$' && u == 'p' && (!marker || marker == '?') && !foreign && !joined) { // DECRQM
        reportMode(t, marker == '?', params);
        return ParseResult::complete;
    }
    // Sequences of other terminals' vocabularies are consumed whole and do nothing here.
    if (intermediate || foreign || joined)
        return ParseResult::complete;
    if (u == 'u' && marker) {
        keyboardProtocol(t, marker, params);
        return ParseResult::complete;
    }
    if (marker == '<' || marker == '=')
        return ParseResult::complete;
    if (marker == '>') {
        if (u == 'c') // DA2
            queueReply(t, "\x1b[>%d;%s;0c", 82, "20027");
        else if (u == 'q' && (params.empty() || params[0] == 0)) // XTVERSION
            queueReply(t, "\x1bP>|vorn %s\x1b\\", kVersion);
        else if (u == 'm' && !params.empty() && params[0] == 4) // modifyOtherKeys
            t.modifyOtherKeys = params.size() >= 2 && params[1] >= 0 && params[1] <= 2 ? uint8_t(params[1]) : 0;
        return ParseResult::complete;
    }
    if (marker == '?') {
        applyDecModes(t, u, params);
        return ParseResult::complete;
    }
    dispatchCsiFinal(t, u, params);
    return ParseResult::complete;
}

void dispatchPlainCsi(Terminal& t, char16_t final, const int32_t* params, size_t count)
{
    if (final == 'm') {
        applySgr(*t.currentScreen, params, count, nullptr);
        return;
    }
    t.csiParams.assign(params, params + count);
    dispatchCsiFinal(t, final, t.csiParams);
}

void setCursorShape(Terminal& t, const std::vector<int32_t>& params)
{
    // DECSCUSR: 0 to 2 block, 3 and 4 underline, 5 and 6 bar (blinking or steady alike).
    int32_t n = params.empty() ? 0 : params[0];
    if (n < 0 || n > 6)
        return;
    t.cursorShape = n <= 2 ? CursorShape::block : n <= 4 ? CursorShape::underline : CursorShape::bar;
}

void dispatchCsiFinal(Terminal& t, char16_t final, const std::vector<int32_t>& params)
{
    Screen& s = *t.currentScreen;
    int32_t a = params.empty() ? 0 : params[0];
    int32_t b = params.size() < 2 ? 0 : params[1];
    int32_t d = a ? a : 1;
    int32_t e = b ? b : 1;
    uint32_t row = uint32_t(d) - 1u; // from 1 on the wire
    switch (final) {
    case '@': // ICH
        s.insertChars(uint32_t(a));
        break;
    case 'A': // CUU
    case 'k': // VPB
        s.moveRow(negate(d));
        break;
    case 'B': // CUD
    case 'e': // VPR
        s.moveRow(d);
        break;
    case 'C': // CUF
    case 'a': // HPR
        s.moveCol(d);
        break;
    case 'D': // CUB
    case 'j': // HPB
        s.moveCol(negate(d));
        break;
    case 'E': // CNL
        s.moveRow(d);
        s.setCol(0);
        break;
    case 'F': // CPL
        s.moveRow(negate(d));
        s.setCol(0);
        break;
    case 'G': // CHA
    case '`': // HPA
        s.setCol(row);
        break;
    case 'H': // CUP
    case 'f': // HVP
        s.setRow(row);
        s.setCol(uint32_t(e) - 1u);
        break;
    case 'I': // CHT
        s.tab(d);
        break;
    case 'J': // ED
        s.eraseDisplay(uint32_t(a));
        break;
    case 'K': // EL
        s.eraseLine(uint32_t(a));
        break;
    case 'L': // IL
        s.insertLines(uint32_t(a));
        break;
    case 'M': // DL
        s.deleteLines(uint32_t(a));
        break;
    case 'P': // DCH
        s.deleteChars(uint32_t(a));
        break;
    case 'S': // SU
        s.scrollRegion(d);
        break;
    case 'T': // SD
        s.scrollRegion(negate(d));
        break;
    case 'X': // ECH
        s.eraseChars(uint32_t(a));
        break;
    case 'Z': // CBT
        s.tab(negate(d));
        break;
    case 'c': // DA
        queueReply(t, "\x1b[?1;2c");
        break;
    case 'd': // VPA
        s.setRow(row);
        break;
    case 'h': // SM
        if (!params.empty() && a == 4)
            s.insertMode = true;
        break;
    case 'l': // RM
        if (!params.empty() && a == 4)
            s.insertMode = false;
        break;
    case 'm': // SGR
        applySgr(s, params);
        break;
    case 'n': // DSR
        if (params.empty())
            break;
        if (a == 5)
            queueReply(t, "\x1b[0n");
        else if (a == 6)
            queueReply(t, "\x1b[%d;%dR", int(s.curY + 1), int(s.curX + 1));
        break;
    case 'r': { // DECSTBM
        int32_t top = d;
        int32_t bottom = params.size() < 2 ? toSigned(s.pageH) : e;
        if (top >= bottom)
            top = bottom = 1;
        s.setCol(0);
        s.setRow(0);
        s.setRegion(uint32_t(top) - 1u, uint32_t(bottom) - 1u);
        break;
    }
    case 's':
        s.saveCursor();
        break;
    case 't':
        windowOp(t, params);
        break;
    case 'u':
        s.restoreCursor();
        break;
    default:
        break;
    }
}

} // namespace vorn
