// The feed loop, printable characters and the C0 controls.

#include "core/parser.h"
#include "core/parser_plain.h"

#include <array>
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

// Which of the code units p[0] to p[15] are digits and which ";", bit j for p[j]: found all at
// once, so that a sequence's shape is known without reading it unit by unit.
struct UnitClasses {
    uint32_t digits, semicolons;
};

inline UnitClasses classifyColourUnits(const char16_t* p)
{
#ifdef __SSE2__
    // The units as bytes (any unit beyond 0xFF saturates to 0xFF or 0, neither of the two).
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    const __m128i bytes = _mm_packus_epi16(low, high);
    const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
    const __m128i semicolon = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'));
    return {uint32_t(_mm_movemask_epi8(digit)), uint32_t(_mm_movemask_epi8(semicolon))};
#else
    UnitClasses c{0, 0};
    for (uint32_t j = 0; j < 16; ++j) {
        const char16_t u = p[j];
        c.digits |= uint32_t(uint16_t(u - '0') <= 9) << j;
        c.semicolons |= uint32_t(u == ';') << j;
    }
    return c;
#endif
}

// Where the "m" that ends "r;g;bm" at p can be: units 5 to 11.
constexpr uint32_t kFirstColourEnd = 5;

// The first "m" among p[5] to p[12], as an index from p; 13 when there is none.
inline uint32_t colourEnd(const char16_t* p)
{
#ifdef __SSE2__
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + kFirstColourEnd));
    const uint32_t ends = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi16(units, _mm_set1_epi16('m'))));
    return kFirstColourEnd + (uint32_t(__builtin_ctz(ends | 0x10000)) >> 1);
#else
    uint32_t end = kFirstColourEnd;
    while (end < kFirstColourEnd + 8 && p[end] != 'm')
        ++end;
    return end;
#endif
}

// Four code units as one word, as they lie in memory.
inline uint64_t unitsWord(const char16_t* p)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
#else
    return uint64_t(p[0]) | uint64_t(p[1]) << 16 | uint64_t(p[2]) << 32 | uint64_t(p[3]) << 48;
#endif
}
constexpr uint64_t unitsWord(char16_t a, char16_t b, char16_t c, char16_t d)
{
    return uint64_t(a) | uint64_t(b) << 16 | uint64_t(c) << 32 | uint64_t(d) << 48;
}

// How many code units from the components of a direct colour on are read at once.
constexpr size_t kComponentWindow = 16;

// The shapes "r;g;bm" can have, each component one to three digits: where the green and blue
// components start, where the "m" is, and for each component the multiplier that turns its
// digits into a number (see componentValue).
struct ColourShape {
    uint64_t redPlaces, greenPlaces, bluePlaces;
    uint8_t green, blue, end;
};

// Multiplying four code units, as 16-bit lanes of one word less '0' each, by places[length]
// sums the first length of them, each by its place, into bits 32 to 47; no lane's other products
// reach those bits, whatever the units beyond the digits.
constexpr uint64_t kPlaces[4] = {0, 1ull << 32, 10ull << 32 | 1ull << 16, 100ull << 32 | 10ull << 16 | 1};

constexpr uint32_t kShapeCount = 27;

constexpr ColourShape colourShape(uint32_t id) // id 0 to 26: the lengths less one, in base 3
{
    const uint8_t red = uint8_t(id / 9 + 1), green = uint8_t(id / 3 % 3 + 1), blue = uint8_t(id % 3 + 1);
    return {kPlaces[red],     kPlaces[green],           kPlaces[blue],
            uint8_t(red + 1), uint8_t(red + green + 2), uint8_t(red + green + blue + 2)};
}

// The shape of "r;g;bm" by where its ";" and "m" are: bit j of the key set for a unit j that is
// one of the two ";" before the "m", or the "m". Shape id + 1, or 0 for a key no shape has.
struct ShapeKeys {
    static constexpr uint32_t kKeys = 1u << 12; // the "m" is at most unit 11
    uint8_t ids[kKeys];
};

constexpr ShapeKeys makeShapeKeys()
{
    ShapeKeys k{};
    for (uint32_t id = 0; id < kShapeCount; ++id) {
        const ColourShape shape = colourShape(id);
        k.ids[1u << (shape.green - 1) | 1u << (shape.blue - 1) | 1u << shape.end] = uint8_t(id + 1);
    }
    return k;
}

constexpr ShapeKeys kShapeKeys = makeShapeKeys();

constexpr std::array<ColourShape, kShapeCount> makeShapes()
{
    std::array<ColourShape, kShapeCount> shapes{};
    for (uint32_t id = 0; id < kShapeCount; ++id)
        shapes[id] = colourShape(id);
    return shapes;
}

constexpr std::array<ColourShape, kShapeCount> kShapes = makeShapes();

// A component's value from its units at p (p[0] to p[3] readable) and its places.
inline uint32_t componentValue(const char16_t* p, uint64_t places)
{
    return uint32_t(((unitsWord(p) - 0x0030003000300030ull) * places) >> 32) & 0xFFFF;
}

// The components of a direct colour, "r;g;bm" at p with its first "m" at p[end] (any end to 13),
// each 0 to 255 in one to three digits, where p[0] to p[kComponentWindow - 1] can be read: the
// colour, and false for any other shape.
[[gnu::always_inline]] inline bool readColourComponents(const char16_t* p, uint32_t end, CellColour& colour)
{
    const UnitClasses c = classifyColourUnits(p);
    // The two ";" before the "m" and the "m" make the shape; everything before the "m" is
    // digits and ";".
    const uint32_t before = (1u << end) - 1;
    const uint32_t key = (c.semicolons & before) | 1u << end;
    if (key >= ShapeKeys::kKeys || !kShapeKeys.ids[key] || ((c.digits | c.semicolons) & before) != before)
        return false;
    const ColourShape& shape = kShapes[kShapeKeys.ids[key] - 1];
    const uint32_t r = componentValue(p, shape.redPlaces);
    const uint32_t g = componentValue(p + shape.green, shape.greenPlaces);
    const uint32_t b = componentValue(p + shape.blue, shape.bluePlaces);
    if ((r | g | b) > 255)
        return false;
    colour = directColour(uint8_t(r), uint8_t(g), uint8_t(b));
    return true;
}

// A direct colour alone, as rainbow colourers write one before every character: "38;2;r;g;bm" or
// "48;2;r;g;bm" at p (past ESC [). Gives the colour and whether it is the background's, and
// returns the number of code units it takes; 0 for any other sequence and an incomplete one,
// which the other readers take from the start.
size_t readDirectColourSgr(const char16_t* p, size_t avail, CellColour& colour, bool& background)
{
    if (uint16_t(p[0] - '3') > 1) // at least one unit is there; most SGRs end here
        return 0;
    constexpr size_t kWindow = 5 + kComponentWindow;
    char16_t padded[kWindow];
    if (avail < kWindow) {
        // The end of the batch: read from a copy whose remainder ends every shape.
        for (size_t i = 0; i < kWindow; ++i)
            padded[i] = i < avail ? p[i] : 0;
        p = padded;
    }
    if (unitsWord(p + 1) != unitsWord('8', ';', '2', ';'))
        return 0;
    const uint32_t end = colourEnd(p + 5);
    if (!readColourComponents(p + 5, end, colour))
        return 0;
    background = p[0] == '4';
    return 6 + end;
}

// The colour of "r;g;bm" at p, with its "m" at p[end], read and remembered by its text when
// it is valid, with the memo kept with it; DirectColourTexts::kUnknown when it is not valid.
// Everything by value, so that the caller's loop keeps its own in registers.
struct NewColourText {
    CellColour colour;
    DirectStyleMemo* memo;
};

[[gnu::noinline]] NewColourText readNewColourText(DirectColourTexts& texts, const char16_t* p, uint32_t end,
                                                  DirectColourTexts::Key key)
{
    CellColour colour;
    if (!readColourComponents(p, end, colour))
        return {DirectColourTexts::kUnknown, nullptr};
    return {colour, texts.remember(key, colour)};
}

// Rainbow text at q (at ESC [): pairs of "ESC [ 38;2;r;g;b m" (or all of them 48;2) and the
// printable ASCII character after it, read as the screen writes them, for as long as it can.
// Returns how many code units it took. Leaves pairs near the end of the batch (n) to
// readDirectColourSgr.
[[gnu::noinline]] size_t writeRainbowText(Terminal& t, const char16_t* q, size_t n)
{
    constexpr size_t kWindow = 7 + kComponentWindow; // ESC [ 38;2; and the components
    if (n < kWindow)
        return 0;
    constexpr uint64_t kForeground = unitsWord(0x1B, '[', '3', '8');
    constexpr uint64_t kBackground = unitsWord(0x1B, '[', '4', '8');
    constexpr uint64_t kKind = unitsWord(';', '2', ';', 0); // and the first digit, masked off
    constexpr uint64_t kKindMask = 0x0000FFFFFFFFFFFFull;
    // 38;5 and the like go elsewhere before the screen prepares anything.
    const uint64_t head = unitsWord(q);
    if ((head != kForeground && head != kBackground) || (unitsWord(q + 4) & kKindMask) != kKind)
        return 0;
    const char16_t* const last = q + (n - kWindow); // the last unit a pair can start at
    const char16_t* p = q;
    DirectColourTexts& texts = t.directColourTexts;
    DirectColourTexts::Finder known = texts.finder();
    t.currentScreen->writeDirectColourRun(head == kBackground, [&](DirectColourChar& pair) {
        if (p > last || unitsWord(p) != head || (unitsWord(p + 4) & kKindMask) != kKind)
            return false;
        uint32_t end;
        const DirectColourTexts::Key key = DirectColourTexts::keyOf(p + 7, end);
        const char16_t ch = p[8 + end];
        DirectStyleMemo* memo;
        CellColour colour;
        if (!known.find(key, colour, memo)) {
            const NewColourText text = readNewColourText(texts, p + 7, end, key);
            known = texts.finder();
            if (text.colour == DirectColourTexts::kUnknown)
                return false;
            colour = text.colour;
            memo = text.memo;
        }
        if (uint16_t(ch - 0x20) >= 0x5F)
            return false;
        pair = DirectColourChar{colour, ch, memo};
        p += 9 + end;
        return true;
    });
    return size_t(p - q);
}

// Direct colours each followed by a character, as rainbow colourers write every cell: from pos
// (at ESC [), each "ESC [ 38;2;r;g;b m" or 48;2 and the printable ASCII character after it, as
// long as they come in that order, and a last such SGR without a character after it. Returns how
// many code units it took, each whole sequence and character applied as the general readers
// would apply them.
[[gnu::noinline]] size_t applyDirectColourRun(Terminal& t, const char16_t* q, size_t pos, size_t n)
{
    Screen& s = *t.currentScreen;
    const size_t start = pos;
    for (;;) {
        if (t.designatedSet == 0)
            pos += writeRainbowText(t, q + pos, n - pos);
        // One at a time what the screen does not write that way (a character that wraps), a
        // pair near the end of the batch, and an SGR with something else after it.
        if (n - pos <= 2 || q[pos] != 0x1B || q[pos + 1] != '[')
            break;
        CellColour colour;
        bool background;
        const size_t used = readDirectColourSgr(q + pos + 2, n - pos - 2, colour, background);
        if (!used)
            break;
        s.setPenDirectColour(background, colour);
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
            // A direct colour ("38;2;" or "48;2;"), from its first units without a call.
            if (n - pos > 6 && unitsWord(q + pos + 3) == unitsWord('8', ';', '2', ';')
                && uint16_t(q[pos + 2] - '3') <= 1) {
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
