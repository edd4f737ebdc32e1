// The feed loop, printable characters and the C0 controls.

#include "core/parser.h"
#include "core/parser_plain.h"

#include <cstring>

#include "core/decoding.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The longest sequence applyDirectColourSgr takes, past ESC [: "38;2;255;255;255m".
constexpr size_t kLongestDirectColourSgr = 17;

// Which of the code units p[5] to p[16] are digits, ";" and "m", bit j for p[5 + j]: found all at
// once, so that the length of a sequence is known without reading it unit by unit.
struct UnitClasses {
    uint32_t digits, semicolons, ends;
};

UnitClasses classifyColourUnits(const char16_t* p)
{
#ifdef __SSE2__
    // Units 1 to 16 as bytes (any unit beyond 0xFF saturates to 0xFF, none of the three).
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 9));
    const __m128i bytes = _mm_packus_epi16(low, high);
    const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
    const __m128i semicolon = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'));
    const __m128i end = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('m'));
    return {uint32_t(_mm_movemask_epi8(digit)) >> 4, uint32_t(_mm_movemask_epi8(semicolon)) >> 4,
            uint32_t(_mm_movemask_epi8(end)) >> 4};
#else
    UnitClasses c{0, 0, 0};
    for (uint32_t j = 0; j < 12; ++j) {
        const char16_t u = p[5 + j];
        c.digits |= uint32_t(uint16_t(u - '0') <= 9) << j;
        c.semicolons |= uint32_t(u == ';') << j;
        c.ends |= uint32_t(u == 'm') << j;
    }
    return c;
#endif
}

// A colour component of `length` digits (one to three) at p, as a number, without a branch on
// the length, which varies from one sequence to the next. p[0] to p[3] must be readable.
uint32_t colourComponent(const char16_t* p, uint32_t length)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The four units as 16-bit lanes of one word, less '0' each, moved up so that the last digit
    // is in lane 2 and cut above it: one multiplication then sums each digit by its place in
    // lane 2 (no lane below it reaches 100).
    uint64_t lanes;
    std::memcpy(&lanes, p, sizeof lanes);
    lanes = ((lanes - 0x0030003000300030ull) << ((3 - length) * 16)) & 0x0000FFFFFFFFFFFFull;
    return uint32_t((lanes * (1ull | 10ull << 16 | 100ull << 32)) >> 32) & 0xFFFF;
#else
    static constexpr uint8_t kPlaces[4][3] = {{0, 0, 0}, {1, 0, 0}, {10, 1, 0}, {100, 10, 1}};
    const uint8_t* places = kPlaces[length];
    return (uint32_t(p[0]) - '0') * places[0] + (uint32_t(p[1]) - '0') * places[1] + (uint32_t(p[2]) - '0') * places[2];
#endif
}

// A direct colour alone, as rainbow colourers write one before every character: "38;2;r;g;bm" or
// "48;2;r;g;bm" at p (past ESC [), each component 0 to 255 in one to three digits. Applied to the
// pen as SGR applies it, and the number of code units taken returned; 0, with nothing applied,
// for any other sequence and an incomplete one, which the other readers take from the start.
size_t applyDirectColourSgr(Screen& s, const char16_t* p, size_t avail)
{
    if (uint16_t(p[0] - '3') > 1) // at least one unit is there; most SGRs end here
        return 0;
    char16_t padded[kLongestDirectColourSgr];
    if (avail < kLongestDirectColourSgr) {
        // The end of the batch: read from a copy whose remainder ends every shape.
        for (size_t i = 0; i < kLongestDirectColourSgr; ++i)
            padded[i] = i < avail ? p[i] : 0;
        p = padded;
    }
    // "8;2;" after the "3" or "4", as one word.
    constexpr uint64_t kKind = uint64_t('8') | uint64_t(';') << 16 | uint64_t('2') << 32 | uint64_t(';') << 48;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t kind;
    std::memcpy(&kind, p + 1, sizeof kind);
#else
    uint64_t kind = 0;
    for (size_t k = 0; k < 4; ++k)
        kind |= uint64_t(p[1 + k]) << (16 * k);
#endif
    if (kind != kKind)
        return 0;
    const UnitClasses c = classifyColourUnits(p);
    if (!c.ends)
        return 0;
    // "m" at p[5 + end]; before it exactly two ";" and digits, one to three between them.
    const uint32_t end = uint32_t(__builtin_ctz(c.ends));
    const uint32_t before = (1u << end) - 1;
    const uint32_t semicolons = c.semicolons & before;
    const uint32_t later = semicolons & (semicolons - 1); // all but the first
    if (((c.digits | semicolons) & before) != before || !later || (later & (later - 1)))
        return 0;
    const uint32_t first = uint32_t(__builtin_ctz(semicolons));
    const uint32_t second = uint32_t(__builtin_ctz(later));
    const uint32_t redLength = first, greenLength = second - first - 1, blueLength = end - second - 1;
    if (redLength - 1 > 2 || greenLength - 1 > 2 || blueLength - 1 > 2)
        return 0;
    const uint32_t r = colourComponent(p + 5, redLength);
    const uint32_t g = colourComponent(p + 6 + first, greenLength);
    const uint32_t b = colourComponent(p + 6 + second, blueLength);
    if ((r | g | b) > 255)
        return 0;
    s.setPenDirectColour(p[0] == '4', directColour(uint8_t(r), uint8_t(g), uint8_t(b)));
    return end + 6;
}

// Direct colours each followed by a character, as rainbow colourers write every cell: from pos
// (at ESC [), each "ESC [ 38;2;r;g;b m" or 48;2 and the printable ASCII character after it, as
// long as they come in that order. Returns how many code units it took, each whole sequence and
// character applied as the general readers would apply them.
size_t applyDirectColourRun(Terminal& t, const char16_t* q, size_t pos, size_t n)
{
    Screen& s = *t.currentScreen;
    const size_t start = pos;
    while (n - pos > 2 && q[pos] == 0x1B && q[pos + 1] == '[') {
        const size_t used = applyDirectColourSgr(s, q + pos + 2, n - pos - 2);
        if (!used)
            break;
        pos += 2 + used;
        if (pos == n || uint16_t(q[pos] - 0x20) >= 0x5F || t.designatedSet != 0)
            break;
        if (!s.writeAsciiCell(q[pos]))
            s.writePrintable(q[pos], t.cjkWidth);
        ++pos;
    }
    return pos - start;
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
            // The reset that ends every coloured word ("ESC [ 0 m"), on a pen without ATTR_EXT.
            Screen& s = *t.currentScreen;
            if (n - pos > 3 && q[pos + 2] == '0' && q[pos + 3] == 'm' && !(s.curAttr & ATTR_EXT)) {
                s.curAttr &= kAttrBits;
                pos += 4;
                continue;
            }
            // A direct colour ("38;2" or "48;2"), from its first two units without a call.
            if (n - pos > 3 && q[pos + 3] == '8' && uint16_t(q[pos + 2] - '3') <= 1) {
                if (size_t used = applyDirectColourRun(t, q, pos, n)) {
                    pos += used;
                    continue;
                }
            }
            int32_t params[kPlainParams];
            size_t count;
            char16_t final;
            if (size_t used = readPlainSequence(q + pos + 2, n - pos - 2, params, count, final)) {
                pos += 2 + used;
                if (final != 'm' || !applySimpleSgr(s, params, count))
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
