/*
 * Turns a MenuState snapshot into a tree of MenuItem values without calling the window system.
 * describeMenu fixes the order of the items and takes them from small builders that set the kind
 * and, where needed, the state; the two option submenus have functions of their own. The session
 * list and sessionListIndex share one numbering, ids in steps of 16 from kCmdSelectShell, so the
 * step must be changed in kSessionIdCount, describeMenu and sessionListIndex together.
 */
#include "window/menu.h"

#include <algorithm>

#include "core/decoding.h"
#include "core/terminal.h"
#include "window/commands.h"

namespace vorn {

namespace {

// Lengths in UTF-16 units, counting the mnemonic's ampersand, the number and the blank. A label of
// 50 stays whole; one of 51 is cut to 49 and ends up 52 long with its dots.
constexpr size_t kLabelLimit = 50;
constexpr size_t kLabelKept = 49;
// How many of the ids base, base + 16, base + 32 and so on fit up to 0xFFFF; the + 1 counts the
// base itself.
constexpr size_t kSessionIdCount = (0xFFFF - kCmdSelectShell) / 16 + 1;

MenuItem command(const char16_t* label, uint16_t id)
{
    MenuItem item;
    item.label = label;
    item.id = id;
    return item;
}

MenuItem checkable(const char16_t* label, uint16_t id, bool checked)
{
    MenuItem item = command(label, id);
    // Must go with checked or grayed: insertItems passes neither on for an item without it.
    item.hasState = true;
    item.checked = checked;
    return item;
}

MenuItem greyUnless(const char16_t* label, uint16_t id, bool enabled)
{
    MenuItem item = command(label, id);
    item.hasState = true;
    item.grayed = !enabled;
    return item;
}

MenuItem separator()
{
    MenuItem item;
    item.kind = MenuItemKind::separator;
    return item;
}

MenuItem submenu(const char16_t* label)
{
    MenuItem item;
    item.kind = MenuItemKind::submenu;
    item.label = label;
    return item;
}

// Copies char by char, which is right for ASCII alone; here it gets decimal digits and an
// ampersand.
std::u16string widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

MenuItem ttyOptions(const MenuState& s)
{
    MenuItem menu = submenu(u"&Tty Option");
    // Without a session the submenu is still listed, but empty.
    if (!s.hasTty)
        return menu;
    menu.items = {
        checkable(u"&Scroll Tty Keypress", kCmdScrollTtyKeypress, (s.modes & MODE_SCROLL_ON_KEYPRESS) != 0),
        checkable(u"Scroll &Tty Output", kCmdScrollTtyOutput, (s.modes & MODE_SCROLL_ON_OUTPUT) != 0),
        checkable(u"Reverse &Video", kCmdReverseVideo, (s.modes & MODE_REVERSE_VIDEO) != 0),
        checkable(u"&BS as DEL", kCmdBsAsDel, (s.modes & MODE_BS_AS_DEL) != 0),
        checkable(u"&CJK Width", kCmdCjkWidth, s.cjkWidth),
        command(u"&Reset", kCmdReset),
    };
    return menu;
}

// Z-order and font belong to the window, yet these items too are left out while it shows no
// session. Each group compares one field with different numbers, so at most one of its items is
// checked; a fontIndex of 4 or more checks none.
MenuItem windowOptions(const MenuState& s)
{
    MenuItem menu = submenu(u"&Window Option");
    if (!s.hasTty)
        return menu;
    menu.items = {
        command(u"&Change Window Style", kCmdChangeWindowStyle),
        separator(),
        checkable(u"Z-order &Normal", kCmdZOrderNormal, s.zOrderMode == 0),
        checkable(u"Z-order &Top", kCmdZOrderTop, s.zOrderMode == 1),
        checkable(u"Z-order &Bottom", kCmdZOrderBottom, s.zOrderMode == 2),
        separator(),
        checkable(u"Font0 (&1)", kCmdChangeFont0, s.fontIndex == 0),
        checkable(u"Font1 (&2)", kCmdChangeFont1, s.fontIndex == 1),
        checkable(u"Font2 (&3)", kCmdChangeFont2, s.fontIndex == 2),
        checkable(u"Font3 (&4)", kCmdChangeFont3, s.fontIndex == 3),
    };
    return menu;
}

} // namespace

std::u16string sessionLabel(size_t index, const std::u16string& title)
{
    const std::string number = std::to_string(index + 1);
    // Index 8 gives "&9" and index 9 a plain "10", since a mnemonic is a single character.
    std::u16string label = widen(index < 9 ? "&" + number : number);
    label += u' ';
    // A title is text up to its first NUL.
    label += title.substr(0, title.find(u'\0'));
    if (label.size() > kLabelLimit) {
        label.resize(kLabelKept);
        label += u"...";
    }
    return label;
}

// The inverse of the ids given out in describeMenu: base + 32 gives 2, base + 33 is refused. On
// false index is left as it was; on true it has not been compared with the number of sessions,
// which is up to the caller.
bool sessionListIndex(uint16_t id, size_t& index)
{
    if (id < kCmdSelectShell || (id - kCmdSelectShell) % 16 != 0)
        return false;
    index = static_cast<size_t>(id - kCmdSelectShell) / 16;
    return true;
}

std::vector<MenuItem> describeMenu(const MenuState& s)
{
    std::vector<MenuItem> menu;
    menu.push_back(command(u"&New Shell", kCmdNewShell));
    menu.push_back(command(u"New S&hell in New Window", kCmdNewShellWin));
    if (s.hiddenSession)
        menu.push_back(command(u"&Open Window", kCmdOpenWin));
    menu.push_back(command(u"C&lose Window", kCmdCloseWin));
    menu.push_back(separator());
    if (s.sessions.size() >= 2) {
        // Ids beyond the 16-bit range would wrap onto other commands.
        const size_t listed = std::min<size_t>(s.sessions.size(), kSessionIdCount);
        for (size_t i = 0; i < listed; ++i) {
            const MenuSession& session = s.sessions[i];
            MenuItem item;
            item.label = sessionLabel(i, session.title);
            // i stays below kSessionIdCount, so the sum fits 16 bits and the cast loses nothing.
            item.id = static_cast<uint16_t>(kCmdSelectShell + 16 * i);
            item.hasState = true;
            item.checked = session.shownHere;
            // A session that already has a window, this one or another, is grey and cannot be
            // chosen.
            item.grayed = session.shownHere || session.shownElsewhere;
            menu.push_back(item);
        }
        menu.push_back(separator());
    }
    // The Input items mark outputEncoding, compared as a whole value; the Output items test single
    // bits of inputEncodings, so several of them can be checked at once. Without a session both
    // count as 0, whatever the snapshot holds.
    const uint8_t output = s.hasTty ? s.outputEncoding : 0;
    const uint8_t inputs = s.hasTty ? s.inputEncodings : 0;
    menu.push_back(checkable(u"Input &Shift_JIS", kCmdInputSjis, output == ENC_SJIS));
    menu.push_back(checkable(u"Input &EUC-JP", kCmdInputEucJp, output == ENC_EUCJP));
    menu.push_back(checkable(u"Input &UTF-8", kCmdInputUtf8, output == ENC_UTF8));
    menu.push_back(checkable(u"Output Shift_JIS", kCmdOutputSjis, (inputs & ENC_SJIS) != 0));
    menu.push_back(checkable(u"Output EUC-JP", kCmdOutputEucJp, (inputs & ENC_EUCJP) != 0));
    menu.push_back(checkable(u"Output UTF-8", kCmdOutputUtf8, (inputs & ENC_UTF8) != 0));
    menu.push_back(separator());
    menu.push_back(ttyOptions(s));
    menu.push_back(windowOptions(s));
    menu.push_back(command(u"&Copy", kCmdCopy));
    menu.push_back(command(u"&Paste", kCmdPaste));
    menu.push_back(command(u"&Find...", kCmdFind));
    const bool marks = s.hasTty && s.promptMarks;
    menu.push_back(greyUnless(u"Previous &Prompt", kCmdPrevPrompt, marks));
    menu.push_back(greyUnless(u"Next P&rompt", kCmdNextPrompt, marks));
    menu.push_back(greyUnless(u"Select &Output", kCmdSelectOutput, marks));
    menu.push_back(command(u"&About", kCmdAbout));
    return menu;
}

} // namespace vorn
