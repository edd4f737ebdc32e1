// Drives the commands and menus of a WinBase window directly under Wine, on sessions without
// shells: which ids onCommand takes, the session list, the encoding and mode switches, the
// z-order and font commands, the popup's items and states as inserted into a real menu, and the
// window menu's part after Close, rebuilt at each opening.
// Prints one line per failed check and exits with the number of failures.

#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "app/app.h"
#include "core/decoding.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/winbase.h"

namespace {

using probe::check;
using probe::failures;

// Adds a session that has a size, a title and encodings but no shell behind it. Both encoding
// fields start as Shift_JIS, which the encoding checks in main build on. The fields are set under
// the session's lock, before the App lists it.
vorn::Tty* makeSession(vorn::App& app, const char16_t* title)
{
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->resizeScreens(80, 24);
        tty->title = title;
        tty->outputEncoding = vorn::ENC_SJIS;
        tty->inputEncodings = vorn::ENC_SJIS;
    }
    app.ttys.push_back(tty);
    return tty;
}

struct Item {
    UINT id = 0;
    UINT type = 0;
    UINT state = 0;
    HMENU submenu = nullptr;
    std::u16string label;
};

// Reads by position, since separators and submenus have no id of their own to ask for. If the
// query fails, the Item keeps its zero values and an empty label.
Item itemAt(HMENU menu, int position)
{
    WCHAR text[128] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    // One less than the array, whose zeroed last element ends the text for the loop below.
    info.cch = 127;
    Item item;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info))
        return item;
    item.id = info.wID;
    item.type = info.fType;
    item.state = info.fState;
    item.submenu = info.hSubMenu;
    for (const WCHAR* c = text; *c; ++c)
        item.label.push_back(static_cast<char16_t>(*c));
    return item;
}

std::vector<Item> itemsOf(HMENU menu, int from = 0)
{
    std::vector<Item> items;
    // On failure the count is -1, so the loop does not run and the result is empty.
    const int n = GetMenuItemCount(menu);
    for (int i = from; i < n; ++i)
        items.push_back(itemAt(menu, i));
    return items;
}

bool checked(const Item& item) { return (item.state & MFS_CHECKED) != 0; }
bool grayed(const Item& item) { return (item.state & MFS_GRAYED) != 0; }

// Looks at the top level only: GetMenuItemID answers UINT(-1) for an item that opens a submenu,
// and the search does not go into it. The result is -1 if the id is absent.
int positionOf(HMENU menu, UINT id)
{
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i)
        if (GetMenuItemID(menu, i) == id)
            return i;
    return -1;
}

// The window menu as it opens: WM_INITMENUPOPUP with the high word of lParam set.
void openWindowMenu(vorn::WinBase& w, HMENU menu)
{
    // SendMessageW returns only after the window has handled the message, so callers can count the
    // items at once.
    SendMessageW(w.hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
}

} // namespace

// All checks run on one App and one window, and later ones rely on what earlier ones left: the
// encodings, Font1 and Z-order Normal are chosen by commands first and then looked for as check
// marks in the menus. A new check that changes such state has to restore it or come after its
// readers.
int main()
{
    using namespace vorn;
    auto* app = new App();
    check(registerWindowClass(app->options.background), "the window class registers");
    // Gives the four sets the sizes 12, 16, 20 and 24, so each font command leads to a different
    // one.
    for (uint32_t i = 0; i < 4; ++i)
        makeFontSet(app->fontSets[i], nullptr, 12 + 4 * static_cast<int32_t>(i));
    app->rootWindow = CreateWindowExW(0, kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    Tty* s1 = makeSession(*app, u"first");
    auto* w = new WinBase(app);
    if (!w->createWindowFor(s1, 0, 0, 0, true)) {
        std::fprintf(stderr, "FAIL: no window\n");
        return 1;
    }
    app->windows.push_back(w);

    // Ids that are none of the window's commands go on to DefWindowProc; so does a session-list
    // id beyond the sessions.
    for (uint16_t id : {uint16_t(0), uint16_t(37344), uint16_t(37616), uint16_t(38056), uint16_t(38065),
                        uint16_t(kCmdSelectShell + 16)})
        check(!w->onCommand(id), "an id that is no command of this window is not handled");
    // Session i of the list has the id kCmdSelectShell + 16 * i. With one session only the first
    // id is valid, which is why + 16 was refused above and is accepted once a second session
    // exists.
    check(w->onCommand(kCmdSelectShell) && w->tty == s1, "the session list's first id is handled");
    check(w->onCommand(kCmdCopy), "Copy outside a right-click popup is handled and does nothing");
    check(w->onCommand(kCmdPrevPrompt) && w->onCommand(kCmdNextPrompt) && w->onCommand(kCmdSelectOutput),
          "the prompt commands are handled, without marks too");

    // The encoding items keep what typing sends inside the set the output is read with.
    check(w->onCommand(kCmdInputEucJp), "Input EUC-JP is handled");
    // The menu's words and the fields' names run opposite ways: Input sets outputEncoding, the one
    // encoding typing is sent in, and Output changes inputEncodings, a set of bits for reading
    // what the shell prints.
    check(s1->outputEncoding == ENC_EUCJP && s1->inputEncodings == ENC_EUCJP,
          "Input EUC-JP from {Shift_JIS} gives EUC-JP and {EUC-JP}");
    w->onCommand(kCmdOutputUtf8);
    check(s1->inputEncodings == (ENC_EUCJP | ENC_UTF8), "Output UTF-8 adds UTF-8 to the set");
    // EUC-JP is in the set already and is what typing sends, so choosing it again must not take it
    // out; the set stays {EUC-JP, UTF-8}.
    w->onCommand(kCmdOutputEucJp);
    check(s1->inputEncodings == (ENC_EUCJP | ENC_UTF8), "Output EUC-JP keeps the typed encoding in the set");

    // The mode switches.
    const uint32_t modes = s1->modes;
    struct Toggle {
        uint16_t id;
        uint32_t bit;
        const char* what;
    } toggles[] = {{kCmdScrollTtyOutput, MODE_SCROLL_ON_OUTPUT, "Scroll Tty Output toggles scrolling on output"},
                   {kCmdScrollTtyKeypress, MODE_SCROLL_ON_KEYPRESS, "Scroll Tty Keypress toggles scrolling on a key"},
                   {kCmdReverseVideo, MODE_REVERSE_VIDEO, "Reverse Video toggles reverse video"},
                   {kCmdBsAsDel, MODE_BS_AS_DEL, "BS as DEL toggles the backspace mode"}};
    for (const Toggle& t : toggles) {
        w->onCommand(t.id);
        // XOR against the saved modes shows a change of the bit whether it began set or clear. The
        // second command must then restore the whole word, so a toggle that disturbed another mode
        // fails too.
        check(((s1->modes ^ modes) & t.bit) != 0, t.what);
        w->onCommand(t.id);
        check(s1->modes == modes, t.what);
    }
    const bool cjk = s1->cjkWidth;
    w->onCommand(kCmdCjkWidth);
    check(s1->cjkWidth != cjk, "CJK Width toggles the session's widths");
    w->onCommand(kCmdCjkWidth);
    {
        LockGuard guard(s1->lock);
        s1->setMode('t', MODE_ALTERNATE);
    }
    // Makes sure that Reset has something to undo; otherwise the check after it could pass on a
    // session that never left the primary screen.
    check(s1->currentScreen == &s1->alternateScreen, "the session is on the alternate screen");
    w->onCommand(kCmdReset);
    check(s1->currentScreen == &s1->primaryScreen, "Reset brings the session back to the primary screen");

    // Z-order.
    auto topmost = [&] { return (GetWindowLongW(w->hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    // Normal comes last, after Top, so that there is an always-on-top style for it to remove.
    w->onCommand(kCmdZOrderBottom);
    check(w->zOrderMode == 2 && !topmost(), "Z-order Bottom keeps the window below the others");
    w->onCommand(kCmdZOrderTop);
    check(w->zOrderMode == 1 && topmost(), "Z-order Top puts the window always on top");
    w->onCommand(kCmdZOrderNormal);
    check(w->zOrderMode == 0 && !topmost(), "Z-order Normal leaves always-on-top");

    // Fonts: the set changes, the session keeps its cells.
    check(w->onCommand(kCmdChangeFont2) && w->fontIndex == 2 && w->fontSet == &app->fontSets[2],
          "Font2 takes the third font set");
    check(s1->primaryScreen.pageW == 80 && s1->primaryScreen.pageH == 24, "a font change keeps 80 x 24 cells");
    // The command numbers match fontIndex, which counts from 0. Font1 stays in use from here on,
    // and the window's submenu is expected to show it checked.
    w->onCommand(kCmdChangeFont1);
    check(w->fontIndex == 1, "Font1 takes the second font set");

    // The popup's items as a real menu holds them.
    {
        LockGuard guard(s1->lock);
        s1->setMode('t', MODE_SCROLL_ON_OUTPUT);
    }
    HMENU popup = CreatePopupMenu();
    w->buildMenu(popup, 0);
    const std::vector<Item> items = itemsOf(popup);
    // The expected order of the popup, where 0 stands for a separator and UINT(-1) for an item
    // that opens a submenu.
    const UINT wantIds[] = {kCmdNewShell,
                            kCmdNewShellWin,
                            kCmdCloseWin,
                            0,
                            kCmdInputSjis,
                            kCmdInputEucJp,
                            kCmdInputUtf8,
                            kCmdOutputSjis,
                            kCmdOutputEucJp,
                            kCmdOutputUtf8,
                            0,
                            UINT(-1),
                            UINT(-1),
                            kCmdCopy,
                            kCmdPaste,
                            kCmdFind,
                            kCmdPrevPrompt,
                            kCmdNextPrompt,
                            kCmdSelectOutput,
                            kCmdAbout};
    check(items.size() == sizeof wantIds / sizeof wantIds[0], "one session: twenty items");
    // Bounded by both lengths, so a menu of the wrong size is reported by the count check and not
    // read past its end. The fixed indexes further down are guarded by the test for 20 in the same
    // way.
    for (size_t i = 0; i < items.size() && i < sizeof wantIds / sizeof wantIds[0]; ++i) {
        const bool separator = (items[i].type & MFT_SEPARATOR) != 0;
        if (wantIds[i] == 0)
            check(separator, "a separator where the menu has one");
        else if (wantIds[i] == UINT(-1))
            check(items[i].submenu != nullptr, "a submenu where the menu has one");
        else
            check(!separator && items[i].id == wantIds[i], "the items' ids in their order");
    }
    if (items.size() == 20) {
        check(items[0].label == u"&New Shell" && items[11].label == u"&Tty Option"
                  && items[12].label == u"&Window Option",
              "the labels with their mnemonics");
        // Items 4 to 6 work like radio buttons for the one typing encoding, while 7 to 9 show a
        // set and can have several checks. Both match what the encoding commands above left.
        check(!checked(items[4]) && checked(items[5]) && !checked(items[6]), "Input EUC-JP is checked");
        check(!checked(items[7]) && checked(items[8]) && checked(items[9]), "Output EUC-JP and UTF-8 are checked");
        // Positions 16 to 18 are the prompt commands: grey in the menu without marks, although
        // onCommand still accepts their ids.
        check(!grayed(items[15]) && grayed(items[16]) && grayed(items[17]) && grayed(items[18]),
              "without prompt marks only Find of the search items is enabled");
        const std::vector<Item> ttyItems = itemsOf(items[11].submenu);
        check(ttyItems.size() == 6 && ttyItems[1].id == kCmdScrollTtyOutput && checked(ttyItems[1])
                  && ttyItems[5].id == kCmdReset,
              "the session's submenu shows scrolling on output checked");
        const std::vector<Item> windowItems = itemsOf(items[12].submenu);
        check(windowItems.size() == 10 && windowItems[2].id == kCmdZOrderNormal && checked(windowItems[2])
                  && windowItems[7].id == kCmdChangeFont1 && checked(windowItems[7]) && !checked(windowItems[6]),
              "the window's submenu shows Z-order Normal and Font1 checked");
    }
    // Destroys the submenus along with the popup, so their items have to be read before this.
    DestroyMenu(popup);

    // The window menu: the program's part follows Close and a separator, rebuilt at each opening.
    HMENU system = GetSystemMenu(w->hwnd, FALSE);
    openWindowMenu(*w, system);
    const int close = positionOf(system, SC_CLOSE);
    check(close >= 0, "the window menu has Close");
    const int once = GetMenuItemCount(system);
    // With Close at position 6, for example, the separator is at 7, the twenty items are at 8 to
    // 27 and the count is 28, which is 6 + 2 + 20.
    check((itemAt(system, close + 1).type & MFT_SEPARATOR) != 0 && itemAt(system, close + 2).id == kCmdNewShell
              && once == close + 2 + 20,
          "the window menu holds the twenty items two places after Close");
    openWindowMenu(*w, system);
    check(GetMenuItemCount(system) == once, "a second opening rebuilds the items instead of adding them");

    // No window shows this session, which makes it a hidden one that the menu can offer.
    Tty* s2 = makeSession(*app, u"second");
    openWindowMenu(*w, system);
    check(GetMenuItemCount(system) == once + 4, "a hidden second session adds Open Window and a list of two");
    const int list = positionOf(system, kCmdSelectShell);
    if (list >= 0) {
        const Item first = itemAt(system, list), second = itemAt(system, list + 1);
        // Counting from Close, the separator is at + 1, New Shell at + 2 and New Shell in New
        // Window at + 3, so Open Window has to be at + 4.
        check(positionOf(system, kCmdOpenWin) == close + 4, "Open Window follows New Shell in New Window");
        check(first.label == u"&1 first" && grayed(first) && checked(first), "the shown session is grey and checked");
        check(second.label == u"&2 second" && second.id == kCmdSelectShell + 16 && !grayed(second) && !checked(second),
              "the hidden session is offered");
    } else {
        check(false, "the window menu lists the sessions");
    }
    // Windows keeps the low four bits of a WM_SYSCOMMAND id for its own use; list ids 16 apart
    // leave those bits the same for each session.
    check(SendMessageW(w->hwnd, WM_SYSCOMMAND, kCmdSelectShell + 16, 0) == 0 && w->tty == s2,
          "choosing the hidden session from the window menu shows it");
    check(!w->onCommand(kCmdSelectShell + 32), "the list's id after the last session is not handled");
    // With two sessions and one of them shown, the other is the only hidden one, so next and
    // previous both lead to it.
    check(w->onCommand(kCmdNextShell) && w->tty == s1, "the next hidden session is the first again");
    check(w->onCommand(kCmdPrevShell) && w->tty == s2, "the previous hidden session is the second again");

    // Other pop-up menus are left alone.
    HMENU other = CreatePopupMenu();
    // The item carries Close's id on purpose: a search for Close would succeed in this menu too,
    // and the zero high word of lParam says that it is not the window menu.
    AppendMenuW(other, MF_STRING, SC_CLOSE, L"x");
    SendMessageW(w->hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(other), MAKELPARAM(0, FALSE));
    check(GetMenuItemCount(other) == 1, "a menu that is not the window menu gets no items");
    DestroyMenu(other);

    // Change Window Style replaces the window by one for the same session (this App has no skin,
    // so the new one has the standard frame again); the old object is gone.
    const HWND before = w->hwnd;
    // The handle and the session are copied out before the command, because w points to an object
    // that is gone once the window has been replaced.
    Tty* shown = w->tty;
    check(w->onCommand(kCmdChangeWindowStyle), "Change Window Style is handled");
    check(!IsWindow(before) && app->windows.size() == 1 && app->windows[0]->tty == shown,
          "Change Window Style gives a new window for the same session");
    // Without exactly one window there is nothing to point w at for the closing steps. The check
    // above has then failed already, so the status returned is not 0.
    if (app->windows.size() != 1)
        return failures;
    w = app->windows[0];

    // Leaving the window without a session closes it and takes it off the App's list; w is not
    // used after this.
    w->attachTty(nullptr);
    check(app->windows.empty(), "the window is gone");
    MSG msg;
    // Handles what is still queued for this thread while the App exists, and stops without waiting
    // once the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    app->shutdown();
    delete app;
    std::printf("%s\n", failures ? "command probe: failures" : "command probe: all checks hold");
    return failures;
}
