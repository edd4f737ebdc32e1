// The feed loop, printable characters and the C0 controls.

#include "core/parser.h"
#include "core/parser_plain.h"

#include "core/decoding.h"

namespace vorn {

namespace {

// An overlong ESC ] 52 ; Pc ; data: the data is decoded as it arrives rather than dropped.
bool beginClipboardData(Terminal& t, size_t start, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    const size_t n = t.decodedQueue.size();
    size_t i = start + 2;
    if (n - i < 3 || q[i] != '5' || q[i + 1] != '2' || q[i + 2] != ';')
        return false;
    i += 3;
    const size_t targetStart = i;
    while (i < n && q[i] > 0x20 && q[i] < 0x7F && q[i] != ';' && i - targetStart <= kMaxClipboardTarget)
        ++i;
    if (i >= n || q[i] != ';')
        return false;
    t.clipboardDecoder.reset(t.allowClipboardWrite ? kMaxClipboardBytes : 0);
    t.discard = ParserDiscard::clipboardData;
    t.discardAfterEsc = false;
    pos = i + 1;
    skipDiscarded(t, pos);
    return true;
}

// The unfinished item at start has grown past kMaxPendingItem. Only the three string-like
// sequences and an ESC followed by intermediates can get that long; everything else is at
// most four code units.
bool beginDiscard(Terminal& t, size_t start, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    if (t.decodedQueue.size() - start < 2 || q[start] != 0x1B || (t.modes & MODE_VT52))
        return false;
    switch (q[start + 1]) {
    case '[':
        t.discard = ParserDiscard::controlSequence;
        break;
    case ']':
        if (beginClipboardData(t, start, pos))
            return true;
        t.discard = ParserDiscard::commandNumber;
        break;
    case 'P':
    case 'X':
    case '^':
    case '_':
        t.discard = ParserDiscard::commandString;
        t.discardAfterEsc = false;
        break;
    default:
        if (q[start + 1] < 0x20 || q[start + 1] > 0x2F)
            return false;
        t.discard = ParserDiscard::escapeSequence;
        pos = start + 1;
        skipDiscarded(t, pos);
        return true;
    }
    pos = start + 2;
    skipDiscarded(t, pos);
    return true;
}

} // namespace

bool skipDiscarded(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    while (pos < n && t.discard != ParserDiscard::none) {
        char16_t u = q[pos];
        switch (t.discard) {
        case ParserDiscard::controlSequence:
            ++pos;
            if (u < 0x20 || u > 0x3F)
                t.discard = ParserDiscard::none;
            break;
        case ParserDiscard::escapeSequence:
            ++pos;
            if (u < 0x20 || u > 0x2F)
                t.discard = ParserDiscard::none;
            break;
        case ParserDiscard::commandNumber:
            if (u >= '0' && u <= '9') {
                ++pos;
            } else if (u == ';') {
                ++pos;
                t.discard = ParserDiscard::commandString;
                t.discardAfterEsc = false;
            } else {
                t.discard = ParserDiscard::none; // read as an item of its own, as when complete
            }
            break;
        case ParserDiscard::commandString:
            ++pos;
            if (u == 0x07 || u == 0x9C || (t.discardAfterEsc && u == '\\') || (u < 0x20 && u != 0x09 && u != 0x1B))
                t.discard = ParserDiscard::none;
            t.discardAfterEsc = u == 0x1B;
            break;
        case ParserDiscard::clipboardData:
            ++pos;
            if (u == 0x07 || u == 0x9C || (t.discardAfterEsc && u == '\\') || (u < 0x20 && u != 0x09 && u != 0x1B)) {
                t.discard = ParserDiscard::none;
                finishClipboardData(t);
            } else if (u != 0x1B) {
                t.clipboardDecoder.feed(u == 0x09 ? u' ' : u);
            }
            t.discardAfterEsc = u == 0x1B;
            break;
        case ParserDiscard::none:
            break;
        }
    }
    return t.discard == ParserDiscard::none;
}

ParseResult dispatchItem(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    char16_t c = q[pos];
    if (c >= 0x20) {
        if (t.designatedSet == 1 && c > 0x20 && c < 0x60) {
            c = sjisToUcs(uint16_t(c | 0x80));
        } else if (t.designatedSet == 2 && c > 0x20 && c <= 0x7E) {
            if (pos + 1 >= n)
                return ParseResult::incomplete;
            uint16_t code = uint16_t(((c | 0x80) << 8) | (q[pos + 1] | 0x80));
            if (uint16_t u = eucToUcs(code)) {
                c = u;
                ++pos;
            }
        }
        ++pos;
        t.currentScreen->writePrintable(c, t.cjkWidth);
        return ParseResult::complete;
    }
    ++pos;
    Screen& s = *t.currentScreen;
    switch (c) {
    case 0x05: // ENQ: the answerback, empty unless configured, so that output is never typed back
        if (!t.answerback.empty())
            queueReplyText(t, t.answerback.data(), t.answerback.size());
        break;
    case 0x07: // BEL
        if (t.useBell && t.beepHook)
            t.beepHook();
        break;
    case 0x08: // BS
        s.moveCol(-1);
        break;
    case 0x09: // HT
        s.tab(1);
        break;
    case 0x0A: // LF
    case 0x0B: // VT
    case 0x0C: // FF
        s.index();
        break;
    case 0x0D: // CR
        s.setCol(0);
        break;
    case 0x1B:
        return (t.modes & MODE_VT52) ? dispatchVt52(t, pos) : dispatchEsc(t, pos);
    default:
        break;
    }
    return ParseResult::complete;
}

void feedParser(Terminal& t)
{
    t.notifyBits = 0;
    size_t n = t.decodedQueue.size();
    size_t pos = 0;
    if (t.discard != ParserDiscard::none)
        skipDiscarded(t, pos);
    const char16_t* q = t.decodedQueue.data();
    while (pos < n) {
        // Runs of text are most of any output.
        if (t.designatedSet == 0 && q[pos] >= 0x20) {
            pos += t.currentScreen->writeRun(q + pos, n - pos, t.cjkWidth);
            continue;
        }
        size_t start = pos;
        ParseResult result;
        if (q[pos] == 0x1B && pos + 1 < n && q[pos + 1] == '[' && !(t.modes & MODE_VT52)) {
            // Control sequences, the commonest items after text: those with plain parameters
            // here, SGR without a call, and any other straight to the general reader.
            int32_t params[kPlainParams];
            size_t count;
            char16_t final;
            if (size_t used = readPlainSequence(q + pos + 2, n - pos - 2, params, count, final)) {
                pos += 2 + used;
                if (final != 'm' || !applySimpleSgr(*t.currentScreen, params, count))
                    dispatchPlainCsi(t, final, params, count);
                continue;
            }
            pos += 2;
            result = dispatchCsi(t, pos);
        } else {
            result = dispatchItem(t, pos);
        }
        if (result == ParseResult::incomplete) {
            pos = start;
            // Kept any longer, an item that never ends would hold back all later output and be
            // read again from its start on every batch.
            if (n - start > kMaxPendingItem && beginDiscard(t, start, pos))
                continue;
            break;
        }
    }
    if (pos == 0)
        return;
    t.decodedQueue.consume(pos);
    t.notifyBits |= NOTIFY_REDRAW;
    if (t.modes & MODE_SCROLL_ON_OUTPUT) {
        Screen& s = *t.currentScreen;
        s.setViewTop(s.bottomTop());
    }
}

} // namespace vorn
