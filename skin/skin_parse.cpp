/*
 * Turns a definition text into part images. The text is cut into lines, comment lines are dropped,
 * the rest is joined and cut again at semicolons, and the statements are applied in order. An
 * image statement replaces the current image and later part statements copy from it, so their
 * order matters. A failure is reported where it is found and passed up as false; parts copied
 * before it stay in the skin, and clearing them is left to the caller.
 */
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/messages.h"
#include "skin/printable.h"
#include "skin/skin.h"

namespace vorn {

namespace {

// Reads a number the way atoi does (leading white space, optional sign, digits, stop at the
// first other character, 0 when there are none), saturating instead of overflowing.
std::int32_t readInt(const std::string& text)
{
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    std::int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // Clamped after each digit, so the next v * 10 fits in 64 bits. The limit is one above
        // INT32_MAX because -2147483648 is a valid result; a positive value is brought down by one
        // further on.
        if (v > static_cast<std::int64_t>(INT32_MAX) + 1)
            v = static_cast<std::int64_t>(INT32_MAX) + 1;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX)
        v = INT32_MAX;
    return static_cast<std::int32_t>(v);
}

std::int32_t addClamped(std::int32_t a, std::int32_t b)
{
    std::int64_t v = static_cast<std::int64_t>(a) + b;
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// The statement is the file's text: it is shown escaped and cut, never as raw bytes.
bool fail(const char* format, const std::string& statement)
{
    reportMessage(format, printableText(statement).c_str());
    return false;
}

bool findPart(const std::string& name, SkinPart*& part, Skin& skin)
{
    for (int i = 0; i < kPartCount; ++i) {
        if (name == kPartNames[i]) {
            part = &skin.parts[i];
            return true;
        }
    }
    return false;
}

bool findState(const std::string& name, PartState& state)
{
    static const char* const names[kPartStateCount] = {"active", "inactive", "push"};
    for (int i = 0; i < kPartStateCount; ++i) {
        if (name == names[i]) {
            state = static_cast<PartState>(i);
            return true;
        }
    }
    return false;
}

bool loadImage(const std::string& path, SkinImage& image)
{
    std::vector<std::uint8_t> bytes;
    std::size_t length = 0;
    if (!readWholeFile(path.c_str(), bytes, length))
        return false;
    // Decoding goes into a separate image, so a file that fails to decode leaves the current one
    // as it was.
    SkinImage decoded;
    if (!decodePng(decoded, bytes.data(), length))
        return false;
    image = std::move(decoded);
    return true;
}

} // namespace

void splitTokens(const char* delimiters, const char* first, const char* last, std::vector<std::string>& tokens)
{
    tokens.clear();
    const char* start = nullptr;
    for (const char* p = first; p != last; ++p) {
        // strchr also finds the terminator of the set, so without the first test a NUL in the text
        // would count as a delimiter.
        const bool delimiter = *p != '\0' && std::strchr(delimiters, *p) != nullptr;
        if (delimiter) {
            if (start)
                tokens.emplace_back(start, p);
            start = nullptr;
        } else if (!start) {
            start = p;
        }
    }
    if (start)
        tokens.emplace_back(start, last);
}

namespace {

// Colon and space split alike, so "min.active: 0 0 16 16 repeat scale 2" gives eight tokens: the
// name, x, y, w, h, the two modes and the factor.
bool applyStatement(Skin& skin, const std::string& statement, const std::string& dir, SkinImage& image)
{
    std::vector<std::string> tokens;
    splitTokens(": ", statement.data(), statement.data() + statement.size(), tokens);
    if (tokens.size() < 2)
        return fail("ERROR: syntax %s\n", statement);

    if (tokens[0] == "image") {
        std::string path = dir;
        if (!path.empty())
            path += '/';
        path += tokens[1];
        if (!loadImage(path, image))
            return fail("ERROR: load image '%s'\n", statement);
        return true;
    }

    const std::size_t dot = tokens[0].find('.');
    if (dot == std::string::npos)
        return fail("ERROR: part.state '%s'\n", statement);
    SkinPart* part = nullptr;
    if (!findPart(tokens[0].substr(0, dot), part, skin))
        return fail("ERROR: part '%s'\n", statement);
    PartState state = Active;
    if (!findState(tokens[0].substr(dot + 1), state))
        return fail("ERROR: state '%s'\n", statement);

    // Missing rectangle values are 0; a width or height of 0 then means the part's own size.
    std::int32_t field[4] = {0, 0, 0, 0};
    // With "menu.active: 5" there are two tokens, so x becomes 5 and the other three stay 0.
    for (std::size_t i = 0; i < 4 && i + 1 < tokens.size(); ++i)
        field[i] = readInt(tokens[i + 1]);
    std::uint8_t tileMode = 0;
    if (tokens.size() > 5) {
        if (tokens[5] == "repeat")
            tileMode |= RepeatX;
        else if (tokens[5] != "scale")
            return fail("ERROR: repeat-x '%s'\n", statement);
    }
    if (tokens.size() > 6) {
        if (tokens[6] == "repeat")
            tileMode |= RepeatY;
        else if (tokens[6] != "scale")
            return fail("ERROR: repeat-y '%s'\n", statement);
    }
    // Only a missing word means 1; strtod gives 0 for a word that does not start with a number.
    const double factor = tokens.size() > 7 ? std::strtod(tokens[7].c_str(), nullptr) : 1.0;

    Edges edges;
    edges.left = field[0];
    edges.top = field[1];
    // The text gives a size but Edges takes far edges: x 10 and w 30 make right 40. The sum
    // saturates, since both numbers may be as large as INT32_MAX.
    edges.right = addClamped(field[0], field[2]);
    edges.bottom = addClamped(field[1], field[3]);
    if (!copyPartState(*part, state, tileMode, factor, edges, image))
        return fail("ERROR: copy image '%s'\n", statement);
    return true;
}

} // namespace

bool parseSkinStatement(Skin& skin, const std::string& statement, const std::string& dir, SkinImage& image)
{
    try {
        return applyStatement(skin, statement, dir, image);
    } catch (const std::bad_alloc&) {
        return fail("ERROR: out of memory %s\n", statement);
    }
}

bool parseSkinText(Skin& skin, const char* text, std::size_t length, const std::string& dir, SkinImage& image)
try {
    // The data pointer of an empty vector may be null, and memchr must not be given one.
    if (!text)
        return true;
    const void* nul = std::memchr(text, '\0', length);
    const char* end = nul ? static_cast<const char*>(nul) : text + length;

    std::vector<std::string> lines;
    splitTokens("\r\n", text, end, lines);
    std::string joined;
    for (const std::string& line : lines) {
        // splitTokens yields no empty lines, so line[0] exists. Lines are joined with nothing
        // between them: a statement may span lines, but a number that ends one line runs into a
        // number that starts the next.
        if (line[0] != '#' && line[0] != '!')
            joined += line;
    }
    std::vector<std::string> statements;
    splitTokens(";", joined.data(), joined.data() + joined.size(), statements);
    for (const std::string& statement : statements) {
        if (!parseSkinStatement(skin, statement, dir, image))
            return false;
    }
    return true;
} catch (const std::bad_alloc&) {
    // Covers the splitting and joining above, and a second failure while parseSkinStatement
    // formats its own out-of-memory message.
    reportMessage("ERROR: out of memory\n");
    return false;
}

} // namespace vorn
