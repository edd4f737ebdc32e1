#pragma once
// The shape of a terminal window's menu: the items of the right-click popup and of the program's
// part of the window menu, with their labels, ids and check marks, described from a snapshot of
// the window's and its sessions' state. The Win32 half only inserts what is described here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// One entry of the session list as the window sees it when the menu is built.
struct MenuSession {
    std::u16string title;
    bool shownHere = false;      // this window shows it
    bool shownElsewhere = false; // another window shows it
};

// What the menu reads from the window and its session at the moment it is built.
struct MenuState {
    bool hasTty = false;
    // The shown session's switches; read only when hasTty.
    uint8_t outputEncoding = 0;
    uint8_t inputEncodings = 0;
    uint32_t modes = 0;
    bool cjkWidth = false;
    // The window's own.
    uint8_t zOrderMode = 0;
    uint32_t fontIndex = 0;
    // Some session other than the shown one has no window ("&Open Window" would find it).
    bool hiddenSession = false;
    // The shown screen has prompt marks to move between (the prompt items are grey without).
    bool promptMarks = false;
    // Every session, in the application's order.
    std::vector<MenuSession> sessions;
};

enum class MenuItemKind { command, separator, submenu };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::command;
    std::u16string label;
    uint16_t id = 0;
    // Whether the item carries a state (it can be checked or grey); then checked and grayed.
    bool hasState = false;
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItem> items; // a submenu's
};

// The whole menu, in item order.
std::vector<MenuItem> describeMenu(const MenuState& state);

// The label of session index (from 0) in the session list: its number from 1, a mnemonic for the
// first nine, a blank and the title; cut to 49 characters and "..." when longer than 50.
std::u16string sessionLabel(size_t index, const std::u16string& title);

// The session index of a session-list id; false for an id that is no list item.
bool sessionListIndex(uint16_t id, size_t& index);

} // namespace vorn
