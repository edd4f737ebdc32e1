// The option table: every option with its resource key, short name, field, parser and formatter.
#include "config/options.h"

#include <algorithm>

namespace vorn {

namespace {

// Rows hold their field as void*, so that one function signature serves every kind of value. The
// cast is right only when the row pairs this parser with a std::string. An empty text clears the
// string and still succeeds.
bool parseStringField(std::string_view text, void* field)
{
    return parseString(text, *static_cast<std::string*>(field));
}
std::string formatStringField(const void* field) { return formatString(*static_cast<const std::string*>(field)); }

// One formatter serves every parseBoundedField instance, as the limits matter only when text is
// read.
std::string formatIntegerField(const void* field) { return formatInteger(*static_cast<const int32_t*>(field)); }

// Integers that size allocations or pixel sums are held within [Lo, Hi].
template <int32_t Lo, int32_t Hi>
bool parseBoundedField(std::string_view text, void* field)
{
    // Parsed into a local first, so a text without a number leaves the field as it was. The clamp
    // then works on the parsed value: with Lo = 0, both "-5" and "0xFFFFFFFF", which reads as -1,
    // store 0.
    int32_t value;
    if (!parseInteger(text, value))
        return false;
    *static_cast<int32_t*>(field) = std::clamp(value, Lo, Hi);
    return true;
}

// parseBoolean accepts any text, so this never returns false and an unknown word simply stores 0.
bool parseBooleanField(std::string_view text, void* field) { return parseBoolean(text, *static_cast<uint8_t*>(field)); }
std::string formatBooleanField(const void* field) { return formatBoolean(*static_cast<const uint8_t*>(field)); }

bool parseColourField(std::string_view text, void* field) { return parseColour(text, *static_cast<uint32_t*>(field)); }
std::string formatColourField(const void* field) { return formatColour(*static_cast<const uint32_t*>(field)); }

bool parseBorderField(std::string_view text, void* field) { return parseBorder(text, *static_cast<Border*>(field)); }
std::string formatBorderField(const void* field) { return formatBorder(*static_cast<const Border*>(field)); }

// Encodings, z-order and booleans all live in uint8_t fields, so the compiler cannot tell when a
// row gives one kind's parser another kind's field.
bool parseEncodingsField(std::string_view text, void* field)
{
    return parseEncodings(text, *static_cast<uint8_t*>(field));
}
std::string formatEncodingsField(const void* field) { return formatEncodings(*static_cast<const uint8_t*>(field)); }

bool parseZorderField(std::string_view text, void* field) { return parseZorder(text, *static_cast<uint8_t*>(field)); }
std::string formatZorderField(const void* field) { return formatZorder(*static_cast<const uint8_t*>(field)); }

bool parseGeometryField(std::string_view text, void* field)
{
    return parseGeometry(text, *static_cast<Geometry*>(field));
}
std::string formatGeometryField(const void* field) { return formatGeometry(*static_cast<const Geometry*>(field)); }

bool parseAcceleratorField(std::string_view text, void* field)
{
    return parseAccelerator(text, *static_cast<Accelerator*>(field));
}
std::string formatAcceleratorField(const void* field)
{
    return formatAccelerator(*static_cast<const Accelerator*>(field));
}

// The typed reference restores the check that void* gives up: a field that is not a std::string
// does not compile here. The row keeps the address of f and the two name pointers, so all of them
// must outlive it.
OptionEntry stringRow(std::string& f, const char* key, const char* shortName = nullptr)
{
    return {&f, parseStringField, formatStringField, key, shortName};
}
// The limits are template arguments because the row holds a plain function pointer, which cannot
// carry them; each pair of limits gets a parser of its own. std::clamp needs Lo <= Hi.
template <int32_t Lo, int32_t Hi>
OptionEntry boundedRow(int32_t& f, const char* key, const char* shortName = nullptr)
{
    return {&f, parseBoundedField<Lo, Hi>, formatIntegerField, key, shortName};
}
// isBooleanOption knows these rows by their parser, so an on/off option has to use
// parseBooleanField to be recognised.
OptionEntry booleanRow(uint8_t& f, const char* key, const char* shortName = nullptr)
{
    return {&f, parseBooleanField, formatBooleanField, key, shortName};
}
OptionEntry colourRow(uint32_t& f, const char* key, const char* shortName = nullptr)
{
    return {&f, parseColourField, formatColourField, key, shortName};
}

} // namespace

// Compares the parser rather than the field type, since encodings and z-order are uint8_t too. The
// closing row has a null parser and gives false.
bool isBooleanOption(const OptionEntry& entry) { return entry.parser == parseBooleanField; }

// Builds a fresh table whose rows point into o, so parsing through a row writes straight to the
// options. The table must not be used once o is gone, and it does not follow a copy of o. Row
// order counts: findOption takes the first match, so a name given twice would reach only the
// earlier row.
std::vector<OptionEntry> optionTable(Options& o)
{
    // These arrays run in step with the font sets: index 0 has the plain key and a short name, the
    // others a numbered key alone. Each array has four entries, so kFontSetCount must not exceed
    // four.
    static const char* const fontKeys[] = {"font", "font1", "font2", "font3"};
    static const char* const fontSizeKeys[] = {"fontSize", "fontSize1", "fontSize2", "fontSize3"};
    static const char* const lineSpaceKeys[] = {"lineSpace", "lineSpace1", "lineSpace2", "lineSpace3"};
    static const char* const borderKeys[] = {"internalBorder", "internalBorder1", "internalBorder2", "internalBorder3"};
    static const char* const fontShortNames[] = {"fn", nullptr, nullptr, nullptr};
    static const char* const fontSizeShortNames[] = {"fs", nullptr, nullptr, nullptr};
    static const char* const lineSpaceShortNames[] = {"ls", nullptr, nullptr, nullptr};
    static const char* const borderShortNames[] = {"b", nullptr, nullptr, nullptr};
    static const char* const colourKeys[] = {"color0",  "color1",  "color2",  "color3", "color4",  "color5",
                                             "color6",  "color7",  "color8",  "color9", "color10", "color11",
                                             "color12", "color13", "color14", "color15"};
    // Entry i names o.accelerators[i], so the order must match that array. If kAcceleratorCount
    // grows without a name added here, the new entry is null; accelerator rows have no short name
    // either, so findOption would take that row for the end of the table.
    static const char* const acceleratorKeys[kAcceleratorCount] = {
        "accelKey_scrollPageUp", "accelKey_scrollPageDown", "accelKey_scrollLineUp", "accelKey_scrollLineDown",
        "accelKey_scrollTop",    "accelKey_scrollBottom",   "accelKey_popupMenu",    "accelKey_popupSysMenu",
        "accelKey_paste",        "accelKey_newShell",       "accelKey_newShellWin",  "accelKey_openWin",
        "accelKey_closeWin",     "accelKey_nextShell",      "accelKey_prevShell",    "accelKey_changeFont0",
        "accelKey_changeFont1",  "accelKey_changeFont2",    "accelKey_changeFont3",  "accelKey_find",
        "accelKey_prevPrompt",   "accelKey_nextPrompt",     "accelKey_copy",         "accelKey_copyInsert",
        "accelKey_pasteShift",   "accelKey_zoomIn",         "accelKey_zoomOut",      "accelKey_zoomReset"};

    // The colours are separate members, so this array gives the loop an index. Its order must
    // match colourKeys, or a key would set another colour's field.
    uint32_t* colours[16] = {&o.color0,  &o.color1,  &o.color2,  &o.color3, &o.color4,  &o.color5,
                             &o.color6,  &o.color7,  &o.color8,  &o.color9, &o.color10, &o.color11,
                             &o.color12, &o.color13, &o.color14, &o.color15};

    std::vector<OptionEntry> t;
    t.reserve(90);
    for (size_t i = 0; i < kFontSetCount; ++i)
        t.push_back(stringRow(o.font[i], fontKeys[i], fontShortNames[i]));
    for (size_t i = 0; i < kFontSetCount; ++i)
        t.push_back(boundedRow<-kMaxFontSize, kMaxFontSize>(o.fontSize[i], fontSizeKeys[i], fontSizeShortNames[i]));
    // The lower limit is 0 here, so a line space of "-2" is stored as 0, while font sizes keep
    // their sign.
    for (size_t i = 0; i < kFontSetCount; ++i)
        t.push_back(boundedRow<0, kMaxLineSpace>(o.lineSpace[i], lineSpaceKeys[i], lineSpaceShortNames[i]));
    // Built without a row helper, so nothing checks that field, parser and formatter agree; they
    // have to be changed together.
    for (size_t i = 0; i < kFontSetCount; ++i)
        t.push_back({&o.internalBorder[i], parseBorderField, formatBorderField, borderKeys[i], borderShortNames[i]});
    for (size_t i = 0; i < 16; ++i)
        t.push_back(colourRow(*colours[i], colourKeys[i]));
    t.push_back(colourRow(o.foreground, "foreground", "fg"));
    t.push_back(colourRow(o.background, "background", "bg"));
    t.push_back(colourRow(o.cursorColor, "cursorColor", "cr"));
    t.push_back(colourRow(o.cursorImeColor, "cursorImeColor", "cri"));
    t.push_back(colourRow(o.selectColor, "selectColor", "sc"));
    t.push_back(booleanRow(o.colorBDMode, "colorBDMode"));
    t.push_back(booleanRow(o.colorULMode, "colorULMode"));
    t.push_back(booleanRow(o.colorRVMode, "colorRVMode"));
    t.push_back(colourRow(o.colorBD, "colorBD"));
    t.push_back(colourRow(o.colorUL, "colorUL"));
    t.push_back(colourRow(o.colorRV, "colorRV"));
    t.push_back(booleanRow(o.scrollHide, "scrollHide", "sh"));
    t.push_back(booleanRow(o.scrollRight, "scrollRight", "sr"));
    t.push_back({&o.multichar_encoding, parseEncodingsField, formatEncodingsField, "multichar_encoding", "km"});
    t.push_back({&o.multichar_mixdisp, parseEncodingsField, formatEncodingsField, "multichar_mixdisp", "md"});
    t.push_back(booleanRow(o.useBell, "useBell"));
    t.push_back(booleanRow(o.swapDropPath, "swapDropPath"));
    t.push_back(boundedRow<0, kMaxSaveLines>(o.saveLines, "saveLines", "sl"));
    t.push_back(boundedRow<0, kMaxScrollLines>(o.scrollLines, "scrollLines"));
    // Unlike scrollLines, the wheel count may be negative, with the same limit in both directions.
    t.push_back(boundedRow<-kMaxWheelLines, kMaxWheelLines>(o.scrollLinesWheel, "scrollLinesWheel"));
    t.push_back(booleanRow(o.scrollTtyOutput, "scrollTtyOutput", "si"));
    t.push_back(booleanRow(o.scrollTtyKeypress, "scrollTtyKeypress", "sk"));
    t.push_back(booleanRow(o.bsAsDel, "bsAsDel", "bs"));
    t.push_back(booleanRow(o.cjkWidth, "cjkWidth", "cjk"));
    t.push_back(booleanRow(o.reverseVideo, "reverseVideo", "rv"));
    t.push_back(booleanRow(o.useSkin, "useSkin", "skin"));
    t.push_back(stringRow(o.titleFont, "titleFont", "tfn"));
    t.push_back(boundedRow<-kMaxFontSize, kMaxFontSize>(o.titleFontSize, "titleFontSize", "tfs"));
    t.push_back(colourRow(o.titleForeground, "titleForeground", "tfg"));
    t.push_back(colourRow(o.titleBackground, "titleBackground", "tbg"));
    t.push_back({&o.windowZorder, parseZorderField, formatZorderField, "windowZorder", "zo"});
    t.push_back(stringRow(o.backgroundBitmap, "backgroundBitmap", "bgbmp"));
    t.push_back(stringRow(o.skinBitmap, "skinBitmap", "skinbmp"));
    t.push_back({&o.geometry, parseGeometryField, formatGeometryField, "geometry", "g"});
    t.push_back(stringRow(o.termName, "termName", "tn"));
    t.push_back(stringRow(o.answerbackString, "answerbackString"));
    t.push_back(booleanRow(o.allowClipboardRead, "allowClipboardRead", "acr"));
    t.push_back(booleanRow(o.allowClipboardWrite, "allowClipboardWrite", "acw"));
    // These three have only a short name. findOption compares short names as well, so a resource
    // line such as "*title: x" still sets the title.
    t.push_back(stringRow(o.className, nullptr, "class"));
    t.push_back(stringRow(o.title, nullptr, "title"));
    t.push_back(booleanRow(o.iconic, nullptr, "iconic"));
    for (size_t i = 0; i < kAcceleratorCount; ++i)
        t.push_back({&o.accelerators[i], parseAcceleratorField, formatAcceleratorField, acceleratorKeys[i], nullptr});
    // The row with neither key nor short name marks the end, where findOption stops. It must stay
    // last, as rows behind it would not be found, and loops over the table must stop before
    // calling its null parser.
    t.push_back({nullptr, nullptr, nullptr, nullptr, nullptr});
    return t;
}

} // namespace vorn
