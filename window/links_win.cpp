// Links under the pointer: with Ctrl held the hyperlink or plain URL under it is drawn
// underlined, and Ctrl + left click hands it to the system to open.

#include "window/winbase.h"

#include <shellapi.h>

#include <string>

#include "core/urlscan.h"
#include "session/tty.h"

namespace vorn {

namespace {

// What the pointer covers, as Screen's hover fields hold it.
struct Hover {
    uint32_t link = 0;
    bool url = false;
    CellSpan span;
    bool operator==(const Hover& o) const
    {
        return link == o.link && url == o.url && span.fromX == o.span.fromX && span.fromY == o.span.fromY
               && span.toX == o.span.toX && span.toY == o.span.toY;
    }
};

Hover hoverAt(const Screen& s, int column, int row)
{
    Hover h;
    if (column < 0 || row < 0)
        return h;
    h.link = linkAtCell(s, static_cast<uint32_t>(column), static_cast<uint32_t>(row));
    if (h.link)
        return h;
    std::u16string url;
    h.url = urlAtCell(s, static_cast<uint32_t>(column), static_cast<uint32_t>(row), url, &h.span);
    if (!h.url)
        h.span = CellSpan();
    return h;
}

Hover hoverOf(const Screen& s)
{
    Hover h;
    h.link = s.hoverLink;
    h.url = s.hoverUrl;
    h.span = {s.hoverFromX, s.hoverFromY, s.hoverToX, s.hoverToY};
    return h;
}

} // namespace

void WinBase::updateLinkHover(int x, int y, bool ctrl)
{
    pointerX_ = x;
    pointerY_ = y;
    if (!tty)
        return;
    int column = x, row = y;
    clientToCell(column, row);
    bool changed;
    {
        LockGuard guard(tty->lock);
        Screen& s = *tty->currentScreen;
        const Hover now = ctrl ? hoverAt(s, column, row) : Hover();
        changed = !(now == hoverOf(s));
        if (changed) {
            s.hoverLink = now.link;
            s.hoverUrl = now.url;
            s.hoverFromX = now.span.fromX;
            s.hoverFromY = now.span.fromY;
            s.hoverToX = now.span.toX;
            s.hoverToY = now.span.toY;
            s.markAll();
        }
    }
    if (changed)
        refresh();
}

bool WinBase::ctrlClick(int x, int y, uint8_t modifiers)
{
    if (!tty || !(modifiers & kModifierCtrl))
        return false;
    int column = x, row = y;
    clientToCell(column, row);
    std::u16string uri;
    bool found = false, reporting;
    {
        LockGuard guard(tty->lock);
        reporting = (tty->modes & (MODE_MOUSE_X10 | MODE_MOUSE)) != 0;
        if (column >= 0 && row >= 0)
            found = uriAtCell(*tty->currentScreen, tty->links, static_cast<uint32_t>(column),
                              static_cast<uint32_t>(row), uri);
    }
    if (found && openableScheme(uri))
        ShellExecuteW(nullptr, L"open", reinterpret_cast<const WCHAR*>(uri.c_str()), nullptr, nullptr, SW_SHOWNORMAL);
    // A Ctrl + click belongs to the links: it is never reported, nor does it select a link.
    return found || reporting;
}

} // namespace vorn
