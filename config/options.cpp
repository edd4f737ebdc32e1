// The built-in values of every option.
#include "config/options.h"

namespace vorn {

namespace {

// parseColour leaves value alone when it fails, so an unknown name gives black.
uint32_t colour(const char* text)
{
    uint32_t value = kBlack;
    parseColour(text, value);
    return value;
}

// The binding is text in the form parseAccelerator reads; an empty one leaves the command without
// a key. Two rows may share a command id, which gives that command two bindings, as paste and
// pasteShift do.
struct AcceleratorDefault {
    uint16_t command;
    const char* binding;
};

// In table order: the command id each entry posts and its built-in keys.
const AcceleratorDefault kAcceleratorDefaults[kAcceleratorCount] = {
    {37120, "shift,PageUp"},     // scrollPageUp
    {37136, "shift,PageDown"},   // scrollPageDown
    {37152, ""},                 // scrollLineUp
    {37168, ""},                 // scrollLineDown
    {37184, "shift,Home"},       // scrollTop
    {37200, "shift,End"},        // scrollBottom
    {37216, "shiftL,F10"},       // popupMenu
    {37232, ""},                 // popupSysMenu
    {38032, "shiftL,Insert"},    // paste (the id of the menu's Paste)
    {37632, "shiftL,ctrlL,N"},   // newShell
    {37648, "shiftL,ctrlL,M"},   // newShellWin
    {37664, "shiftL,ctrlL,O"},   // openWin
    {37680, "shiftL,ctrlL,W"},   // closeWin
    {37248, "ctrlL,Tab"},        // nextShell
    {37264, "shiftL,ctrlL,Tab"}, // prevShell
    {37952, ""},                 // changeFont0
    {37968, ""},                 // changeFont1
    {37984, ""},                 // changeFont2
    {38000, ""},                 // changeFont3
    {37280, "shiftL,ctrlL,F"},   // find
    {37296, "shiftL,ctrlL,Z"},   // prevPrompt
    {37312, "shiftL,ctrlL,X"},   // nextPrompt
    {37584, "shiftL,ctrlL,C"},   // copy
    {37584, "ctrlL,Insert"},     // copyInsert
    {38032, "shiftL,ctrlL,V"},   // pasteShift
    {37536, ""},                 // zoomIn
    {37552, ""},                 // zoomOut
    {37568, ""},                 // zoomReset
};

} // namespace

// These values are the base that fillOptions builds on. The encoding and cjkWidth set here last
// only until it applies the locale, while the others stay unless the resource file or the command
// line changes them. Strings not listed, such as titleFont and answerbackString, start empty,
// which means not set.
Options::Options()
    : multichar_encoding(1), // Shift_JIS
      multichar_mixdisp(2 | 1 | 4),
      colorBDMode(0),
      colorULMode(0),
      colorRVMode(0),
      scrollHide(0),
      scrollRight(1),
      scrollTtyOutput(0),
      scrollTtyKeypress(1),
      reverseVideo(0),
      bsAsDel(0),
      cjkWidth(1),
      useBell(0),
      swapDropPath(0),
      iconic(0),
      useSkin(0),
      allowClipboardRead(0),
      allowClipboardWrite(1),
      foreground(colour("black")),
      background(colour("gray100")),
      cursorColor(colour("#008000")),
      cursorImeColor(colour("#A00000")),
      selectColor(colour("#C0C0C0")),
      colorBD(colour("black")),
      colorUL(colour("black")),
      colorRV(colour("black")),
      color0(colour("black")),
      color1(colour("red3")),
      color2(colour("green3")),
      color3(colour("yellow3")),
      color4(colour("blue3")),
      color5(colour("magenta3")),
      color6(colour("cyan3")),
      color7(colour("gray90")),
      color8(colour("gray30")),
      color9(colour("red")),
      color10(colour("green")),
      color11(colour("yellow")),
      color12(colour("blue")),
      color13(colour("magenta")),
      color14(colour("cyan")),
      color15(colour("gray100")),
      className("Vorn"),
      fontSize{14, 12, 16, 18},
      lineSpace{0, 0, 0, 0},
      titleFontSize(12),
      titleForeground(colour("gray100")),
      titleBackground(colour("black")),
      saveLines(1000),
      scrollLines(1),
      scrollLinesWheel(5),
      title("vorn"),
      termName("xterm"),
      windowZorder(kZorderNormal)
{
    // Row i of the defaults fills entry i, so both must keep the same order. The defaults array
    // has a fixed size: with a row missing, its last element would hold a null binding, which must
    // not be turned into a string_view.
    for (size_t i = 0; i < kAcceleratorCount; ++i) {
        // The command is set here because parseAccelerator writes only the modifiers and the key.
        accelerators[i].command = kAcceleratorDefaults[i].command;
        // The result is not checked, so a misspelt key name in the defaults would go unreported
        // and leave the entry's keys as constructed.
        parseAccelerator(kAcceleratorDefaults[i].binding, accelerators[i]);
    }
}

// An index outside 0 to 15 gives kBlack, so callers need no range check of their own.
uint32_t Options::paletteColour(int index) const
{
    // The position in this array is the palette index, so the order must follow the numbers in the
    // names. It holds pointers, so the result is the field's current value.
    const uint32_t* colours[16] = {&color0, &color1, &color2,  &color3,  &color4,  &color5,  &color6,  &color7,
                                   &color8, &color9, &color10, &color11, &color12, &color13, &color14, &color15};
    return index >= 0 && index < 16 ? *colours[index] : kBlack;
}

} // namespace vorn
