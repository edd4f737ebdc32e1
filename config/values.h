#pragma once
// Option values: every kind has a parser (text -> field, true on success, the field untouched on
// failure) and a formatter (field -> text, as the usage listing shows it). The names of colours,
// keys and encodings are compared without regard to case.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The separators of every list-valued option: a run of commas and blanks is one separator.
constexpr std::string_view kListDelimiters = ", ";

std::vector<std::string> splitList(std::string_view text, std::string_view delimiters = kListDelimiters);
std::string joinList(const std::vector<std::string>& tokens);

// Strings: an empty text leaves the field empty, which stands for "not set".
bool parseString(std::string_view text, std::string& field);
std::string formatString(const std::string& field);

// One number, hexadecimal after "0x", else decimal with an optional sign; whatever follows the
// number is ignored. Out-of-range decimals saturate; hexadecimal keeps 32 bits (0xFFFFFFFF is -1).
bool parseInteger(std::string_view text, int32_t& field);
std::string formatInteger(int32_t field);

// true, on, yes and 1 are 1; every other text is 0, so it never fails.
bool parseBoolean(std::string_view text, uint8_t& field);
std::string formatBoolean(uint8_t field);

// COLORREF 0x00BBGGRR. A parsed colour is never 0: pure black is held as 0x010000.
constexpr uint32_t kBlack = 0x010000;
bool parseColour(std::string_view text, uint32_t& field);
std::string formatColour(uint32_t field);

// Pixels between the client edge and the cell grid.
struct Border {
    int32_t top = 1;
    int32_t right = 1;
    int32_t bottom = 1;
    int32_t left = 1;
};
bool operator==(const Border& a, const Border& b);
// Values beyond this are clamped: the window adds them to pixel sizes.
constexpr int32_t kMaxBorder = 1000;
bool parseBorder(std::string_view text, Border& field);
std::string formatBorder(const Border& field);

// Bit set of decoders: 1 Shift_JIS, 2 EUC-JP, 4 UTF-8; never 0.
bool parseEncodings(std::string_view text, uint8_t& field);
std::string formatEncodings(uint8_t field);

// 0 normal, 1 always on top, 2 always at the bottom.
constexpr uint8_t kZorderNormal = 0;
constexpr uint8_t kZorderTop = 1;
constexpr uint8_t kZorderBottom = 2;
bool parseZorder(std::string_view text, uint8_t& field);
std::string formatZorder(uint8_t field);

// COLUMNSxROWS+X+Y. x and y hold kNotGiven when absent (CW_USEDEFAULT); an offset written with
// "-" is held as its complement, -n - 1, measured from the right or bottom edge.
constexpr int32_t kNotGiven = INT32_MIN; // 0x80000000
// Sizes and offsets are clamped to these, so that no grid allocation or pixel sum can run away.
constexpr uint32_t kMaxGeometryCells = 1000;
constexpr int32_t kMaxGeometryOffset = 32767;
struct Geometry {
    int32_t x = kNotGiven;
    int32_t y = kNotGiven;
    uint32_t columns = 80;
    uint32_t rows = 24;
};
bool operator==(const Geometry& a, const Geometry& b);
bool parseGeometry(std::string_view text, Geometry& field);
std::string formatGeometry(const Geometry& field);

// One token of an accelerator: a key name of keyNameTable or a number (its low 8 bits).
bool parseKeyName(std::string_view text, uint16_t& keyCode);
std::string formatKeyName(uint16_t keyCode);

// Modifier bits of an accelerator: one 2-bit field each for Shift, Ctrl and Alt, 1 the left key,
// 2 the right key, 3 either.
constexpr uint8_t kModShiftL = 0x01;
constexpr uint8_t kModShiftR = 0x02;
constexpr uint8_t kModShift = 0x03;
constexpr uint8_t kModCtrlL = 0x04;
constexpr uint8_t kModCtrlR = 0x08;
constexpr uint8_t kModCtrl = 0x0C;
constexpr uint8_t kModAltL = 0x10;
constexpr uint8_t kModAltR = 0x20;
constexpr uint8_t kModAlt = 0x30;

struct Accelerator {
    uint8_t modifiers = 0;
    uint16_t virtualKey = 0; // 0: unbound
    uint16_t command = 0;
};
// Sets modifiers and key; the command stays.
bool parseAccelerator(std::string_view text, Accelerator& field);
std::string formatAccelerator(const Accelerator& field);

} // namespace vorn
