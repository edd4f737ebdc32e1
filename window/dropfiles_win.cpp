// What a terminal window does with a drop: dropped file names are typed as shell words, dropped
// text is pasted (between the bracketed-paste marks when the program asked for them). Names are
// only typed, never executed: no line end is added.

#include "window/winbase.h"

#include <shellapi.h>

#include <string>

#include "config/options.h"
#include "platform/posixname.h"
#include "session/tty.h"
#include "window/dropnames.h"
#include "window/droptarget_win.h"
#include "window/windowhost.h"

namespace vorn {

void registerDropTarget(WinBase& window)
{
    auto* target = new vornDropTarget(&window);
    // OLE keeps its own reference; the object goes with that one, or now when none was taken.
    target->AddRef();
    RegisterDragDrop(window.hwnd, target);
    target->Release();
}

void WinBase::dropFiles(HDROP drop, bool swapPathStyle)
{
    if (!tty)
        return;
    const bool posix = dropWantsPosixPath(swapPathStyle, app->settings().swapDropPath != 0);
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        // Longer names are skipped anyway; they are not read.
        if (length == 0 || length > kDropNameLimit)
            continue;
        std::u16string name(length + 1, u'\0');
        const UINT read = DragQueryFileW(drop, i, reinterpret_cast<WCHAR*>(&name[0]), length + 1);
        if (read == 0)
            continue;
        name.resize(read < length ? read : length);
        const std::u16string text = dropFileText(name, posix, toPosixFileName);
        if (text.empty())
            continue;
        LockGuard guard(tty->lock);
        tty->putText(text.c_str());
    }
}

void WinBase::pasteText(const WCHAR* text)
{
    if (!tty || !text)
        return;
    LockGuard guard(tty->lock);
    tty->putPaste(reinterpret_cast<const char16_t*>(text));
}

} // namespace vorn
