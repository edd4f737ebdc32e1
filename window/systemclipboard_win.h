#pragma once
// The system clipboard's text for callers without a terminal window of their own (a program's
// clipboard requests reach the application, whatever window shows the session).

#include <windows.h>

#include <string>

namespace vorn {

// Puts text on the clipboard with owner as its owner; false when it could not.
bool setSystemClipboardText(HWND owner, const std::u16string& text);
// The clipboard's text; false, and text empty, when it holds none or cannot be opened.
bool systemClipboardText(HWND owner, std::u16string& text);

} // namespace vorn
