/*
 * Checks the popup menu's contents by turning the item tree from describeMenu into text and
 * comparing it with expected lines. Each test starts from a MenuState, usually oneSession, changes
 * a few fields and looks at the whole outline or at single lines. Further tests cover the session
 * labels and the mapping from command ids back to session indexes, including the point where
 * 16-bit ids run out.
 */
#include "window/menu.h"

#include <gtest/gtest.h>

#include "core/decoding.h"
#include "core/terminal.h"
#include "window/commands.h"

#include <set>
#include <string>

namespace vorn {
namespace {

// Makes labels printable in failure messages; a code unit outside ASCII becomes one question mark,
// so the length is kept.
std::string narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// One line per item: the label and id, then "*" for checked and "~" for grey; "-" for a
// separator; a submenu's items follow it indented, "{}" after an empty one.
void outline(const std::vector<MenuItem>& items, const std::string& indent, std::string& out)
{
    // Items are written in menu order, and each submenu level recurses with two more spaces of
    // indent, so order and nesting are both part of the comparison.
    for (const MenuItem& item : items) {
        out += indent;
        switch (item.kind) {
        case MenuItemKind::separator:
            out += "-\n";
            break;
        case MenuItemKind::submenu:
            out += narrow(item.label) + (item.items.empty() ? " {}\n" : "\n");
            outline(item.items, indent + "  ", out);
            break;
        case MenuItemKind::command:
            out += narrow(item.label) + " " + std::to_string(item.id);
            // The trailing dot marks an item that carries a state, which keeps an unchecked item
            // distinct from a plain command that has none.
            if (item.hasState)
                out += std::string(item.checked ? "*" : "") + (item.grayed ? "~" : "") + " .";
            out += "\n";
            break;
        }
    }
}

// Outlines the whole menu for a state, starting without indent.
std::string outline(const MenuState& state)
{
    std::string out;
    outline(describeMenu(state), "", out);
    return out;
}

// The baseline for the tests: one session shown in this window, with one output encoding and three
// accepted input encodings. kTail spells out the items these switches produce, so a change here
// needs the same change there.
MenuState oneSession()
{
    MenuState s;
    s.hasTty = true;
    // The menu's Input items show outputEncoding, a single choice, and its Output items show the
    // inputEncodings set. That is why kTail checks one Input line but three Output lines.
    s.outputEncoding = ENC_SJIS;
    s.inputEncodings = ENC_SJIS | ENC_EUCJP | ENC_UTF8;
    s.modes = MODE_CURSOR_VISIBLE | MODE_SCROLL_ON_KEYPRESS;
    s.cjkWidth = true;
    s.sessions = {{u"sh", true, false}};
    return s;
}

// What follows the session list when the window shows a session with oneSession's switches.
const char* const kTail = "Input &Shift_JIS 37696* .\n"
                          "Input &EUC-JP 37712 .\n"
                          "Input &UTF-8 37728 .\n"
                          "Output Shift_JIS 37744* .\n"
                          "Output EUC-JP 37760* .\n"
                          "Output UTF-8 37776* .\n"
                          "-\n"
                          "&Tty Option\n"
                          "  &Scroll Tty Keypress 37808* .\n"
                          "  Scroll &Tty Output 37792 .\n"
                          "  Reverse &Video 37824 .\n"
                          "  &BS as DEL 37840 .\n"
                          "  &CJK Width 37856* .\n"
                          "  &Reset 37872\n"
                          "&Window Option\n"
                          "  &Change Window Style 37888\n"
                          "  -\n"
                          "  Z-order &Normal 37904* .\n"
                          "  Z-order &Top 37920 .\n"
                          "  Z-order &Bottom 37936 .\n"
                          "  -\n"
                          "  Font0 (&1) 37952* .\n"
                          "  Font1 (&2) 37968 .\n"
                          "  Font2 (&3) 37984 .\n"
                          "  Font3 (&4) 38000 .\n"
                          "&Copy 38016\n"
                          "&Paste 38032\n"
                          "&Find... 37280\n"
                          "Previous &Prompt 37296~ .\n"
                          "Next P&rompt 37312~ .\n"
                          "Select &Output 37328~ .\n"
                          "&About 38048\n";

// With a single session the list and its separator are left out, and Open Window is missing
// because hiddenSession is not set.
TEST(Menu, OneSessionHasNoSessionListAndNoOpenWindow)
{
    EXPECT_EQ(outline(oneSession()), std::string("&New Shell 37632\n"
                                                 "New S&hell in New Window 37648\n"
                                                 "C&lose Window 37680\n"
                                                 "-\n")
                                         + kTail);
}

TEST(Menu, ThreeSessionsListTheShownOneGreyAndCheckedAndOffersAHiddenOne)
{
    MenuState s = oneSession();
    // The first flag makes an entry checked and grey, the second only grey. An entry with neither,
    // here the third, can be chosen.
    s.sessions = {{u"one", false, true}, {u"two", true, false}, {u"three", false, false}};
    s.hiddenSession = true;
    EXPECT_EQ(outline(s), std::string("&New Shell 37632\n"
                                      "New S&hell in New Window 37648\n"
                                      "&Open Window 37664\n"
                                      "C&lose Window 37680\n"
                                      "-\n"
                                      "&1 one 38064~ .\n"
                                      "&2 two 38080*~ .\n"
                                      "&3 three 38096 .\n"
                                      "-\n")
                              + kTail);
}

TEST(Menu, ThreeSessionsAllShownOfferNoOpenWindow)
{
    MenuState s = oneSession();
    // The third session now has its second flag set and turns grey. Open Window depends on
    // hiddenSession, which stays unset here.
    s.sessions = {{u"one", false, true}, {u"two", true, false}, {u"three", false, true}};
    const std::string menu = outline(s);
    EXPECT_EQ(menu.find("&Open Window"), std::string::npos);
    EXPECT_NE(menu.find("C&lose Window 37680\n-\n&1 one 38064~ .\n&2 two 38080*~ .\n&3 three 38096~ .\n-\nInput"),
              std::string::npos)
        << menu;
}

// A hidden session can exist while the window itself has none. Open Window is then offered, but a
// single session still gets no list, and both option submenus stay present without items.
TEST(Menu, WithoutASessionTheEncodingsAreUncheckedAndTheSubmenusEmpty)
{
    MenuState s;
    s.outputEncoding = ENC_UTF8; // not read without a session
    s.inputEncodings = 7;
    s.hiddenSession = true;
    s.sessions = {{u"hidden", false, false}};
    EXPECT_EQ(outline(s), "&New Shell 37632\n"
                          "New S&hell in New Window 37648\n"
                          "&Open Window 37664\n"
                          "C&lose Window 37680\n"
                          "-\n"
                          "Input &Shift_JIS 37696 .\n"
                          "Input &EUC-JP 37712 .\n"
                          "Input &UTF-8 37728 .\n"
                          "Output Shift_JIS 37744 .\n"
                          "Output EUC-JP 37760 .\n"
                          "Output UTF-8 37776 .\n"
                          "-\n"
                          "&Tty Option {}\n"
                          "&Window Option {}\n"
                          "&Copy 38016\n"
                          "&Paste 38032\n"
                          "&Find... 37280\n"
                          "Previous &Prompt 37296~ .\n"
                          "Next P&rompt 37312~ .\n"
                          "Select &Output 37328~ .\n"
                          "&About 38048\n");
}

// Inverts the baseline's switches so that a check mark tied to the wrong field shows up. The
// expected lines include unchecked items too, because a mark that stays on is as wrong as one that
// is missing.
TEST(Menu, CheckMarksFollowTheSessionAndTheWindow)
{
    MenuState s = oneSession();
    s.outputEncoding = ENC_EUCJP;
    s.inputEncodings = ENC_EUCJP | ENC_UTF8;
    s.modes = MODE_SCROLL_ON_OUTPUT | MODE_REVERSE_VIDEO | MODE_BS_AS_DEL;
    s.cjkWidth = false;
    // The modes 0, 1 and 2 follow the menu order Normal, Top, Bottom; fontIndex 3 is likewise the
    // fourth font, labelled Font3.
    s.zOrderMode = 2;
    s.fontIndex = 3;
    const std::string menu = outline(s);
    for (const char* line :
         {"Input &Shift_JIS 37696 .", "Input &EUC-JP 37712* .", "Output Shift_JIS 37744 .", "Output EUC-JP 37760* .",
          "Output UTF-8 37776* .", "&Scroll Tty Keypress 37808 .", "Scroll &Tty Output 37792* .",
          "Reverse &Video 37824* .", "&BS as DEL 37840* .", "&CJK Width 37856 .", "Z-order &Normal 37904 .",
          "Z-order &Bottom 37936* .", "Font0 (&1) 37952 .", "Font3 (&4) 38000* ."})
        EXPECT_NE(menu.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << menu;
    s.zOrderMode = 1;
    EXPECT_NE(outline(s).find("Z-order &Top 37920* ."), std::string::npos);
}

// The three prompt items need both promptMarks and a session; Find stays enabled either way.
TEST(Menu, PromptItemsNeedMarks)
{
    MenuState s = oneSession();
    s.promptMarks = true;
    EXPECT_NE(outline(s).find("&Find... 37280\n"
                              "Previous &Prompt 37296 .\n"
                              "Next P&rompt 37312 .\n"
                              "Select &Output 37328 .\n"),
              std::string::npos);
    s.hasTty = false; // marks of no session
    EXPECT_NE(outline(s).find("Previous &Prompt 37296~ ."), std::string::npos);
}

// The first nine entries get an ampersand before their number as a keyboard mnemonic. A label of
// up to 50 code units, prefix and ampersand included, is kept; a longer one is cut to 49 and gets
// three dots, 52 in all. A title ends at an embedded NUL, so only ab remains of the five-unit
// title.
TEST(Menu, SessionLabels)
{
    const std::u16string title60(58, u'x'); // "&1 " or "10 " and 58 characters: 61 or 60 in all
    const struct {
        size_t index;
        std::u16string title;
        std::u16string label;
    } cases[] = {
        {0, u"sh", u"&1 sh"},
        {8, u"sh", u"&9 sh"},
        {9, u"sh", u"10 sh"},
        {0, u"", u"&1 "},
        {9, std::u16string(u"ab\0cd", 5), u"10 ab"},
        {9, std::u16string(47, u'y'), u"10 " + std::u16string(47, u'y')}, // exactly 50: kept
        {9, std::u16string(48, u'y'), u"10 " + std::u16string(46, u'y') + u"..."},
        {9, title60.substr(0, 57), u"10 " + std::u16string(46, u'x') + u"..."},
        {0, title60, u"&1 " + std::u16string(46, u'x') + u"..."},
    };
    for (const auto& c : cases) {
        const std::u16string label = sessionLabel(c.index, c.title);
        EXPECT_EQ(narrow(label), narrow(c.label)) << c.index;
        EXPECT_LE(label.size(), 52u);
    }
}

TEST(Menu, SessionListIds)
{
    // The baseline's session plus twelve more makes 13, enough to pass from one-digit to two-digit
    // numbers.
    MenuState s = oneSession();
    for (int i = 0; i < 12; ++i)
        s.sessions.push_back({u"t", false, false});
    size_t count = 0;
    for (const MenuItem& item : describeMenu(s)) {
        // The starting value is no valid answer here, so an index that was never written would
        // fail the comparison below.
        size_t index = 99;
        if (!sessionListIndex(item.id, index))
            continue;
        EXPECT_EQ(index, count) << item.id;
        // Both prefix forms are three characters long, such as "&9 " and "10 ", so one substr
        // length serves for both.
        EXPECT_EQ(narrow(item.label).substr(0, 3),
                  count < 9 ? "&" + std::to_string(count + 1) + " " : std::to_string(count + 1) + " ");
        ++count;
    }
    EXPECT_EQ(count, 13u);

    size_t index = 0;
    EXPECT_FALSE(sessionListIndex(kCmdAbout, index));
    // Session ids are 16 apart, starting at 38064, so an id between two steps belongs to no
    // session.
    EXPECT_FALSE(sessionListIndex(kCmdSelectShell + 8, index));
    EXPECT_FALSE(sessionListIndex(kCmdNewShell, index));
    // The last usable id: (65520 - 38064) / 16 = 1716.
    ASSERT_TRUE(sessionListIndex(65520, index));
    EXPECT_EQ(index, 1716u);
}

// Ids are 16 bits wide and the next step after 65520 would be 65536, so the list has to end there
// even though more sessions exist.
TEST(Menu, SessionListStopsWhereItsIdsWouldWrap)
{
    MenuState s = oneSession();
    s.sessions.resize(2000);
    size_t listed = 0;
    std::set<uint16_t> ids;
    for (const MenuItem& item : describeMenu(s)) {
        size_t index;
        // Counts only the entries whose id maps back to a session; the other top-level items take
        // part in the uniqueness check alone.
        if (sessionListIndex(item.id, index))
            ++listed;
        // No id wraps onto another item's.
        if (item.id != 0)
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    }
    // Indexes 0 to 1716 make 1717 entries out of the 2000 sessions.
    EXPECT_EQ(listed, 1717u);
}

} // namespace
} // namespace vorn
