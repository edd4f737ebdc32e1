/*
 * Keeps the lists of sessions and windows in step. A session is started, then listed; a window
 * refers to its session through its tty pointer, and a session with no such window counts as
 * hidden. When a session ends, its window is first detached, then given the hidden session that
 * successorIndex() picks. Captions carry position and count, so both adding and removing a session
 * refresh them all.
 */
#include "app/app.h"

#include <algorithm>
#include <new>

#include "app/sessionorder.h"
#include "app/title.h"
#include "session/configure.h"
#include "session/tty.h"
#include "frame/skinwindow.h"
#include "frame/window.h"
#include "skin/skin.h"

namespace vorn {

namespace {

template <typename T>
size_t indexOf(const std::vector<T*>& list, const void* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? kNoSession : static_cast<size_t>(it - list.begin());
}

} // namespace

WinBase* App::windowOf(const Tty* tty)
{
    for (WinBase* window : windows)
        if (window->tty == tty)
            return window;
    return nullptr;
}

bool App::hasTty(const void* tty) const { return tty && std::find(ttys.begin(), ttys.end(), tty) != ttys.end(); }

Tty* App::createTty(const char* const* command)
{
    Tty* tty = new (std::nothrow) Tty();
    if (!tty)
        return nullptr;
    configureTty(*tty, options);
    {
        LockGuard guard(tty->lock);
        tty->setColours(colourSet);
    }
    if (!tty->startTty(&notifier_, command)) {
        delete tty;
        return nullptr;
    }
    // Notifications posted since the start are still queued and are handled after this returns, so
    // hasTty() finds the session by then.
    ttys.push_back(tty);
    if (!firstSessionMade_) {
        firstSessionMade_ = true;
        firstSession_ = tty;
    }
    refreshTitles();
    return tty;
}

WinBase* App::createWindow(Tty* tty, uint32_t fontIndex, int x, int y, bool skinned, bool first)
{
    if (!tty)
        return nullptr;
    // A skinned frame needs every part of the skin; without them the standard frame stands in.
    WinBase* window = skinned && isSkinComplete(skin)
                          ? static_cast<WinBase*>(SkinWindow::create(this, tty, fontIndex, x, y, first))
                          : Window::create(this, tty, fontIndex, x, y, first);
    if (!window)
        return nullptr;
    windows.push_back(window);
    return window;
}

void App::removeWindow(WinBase* window)
{
    const auto it = std::find(windows.begin(), windows.end(), window);
    if (it != windows.end())
        windows.erase(it);
    // A held session has no reader left to report its end: it goes with its window.
    if (window->tty && window->tty->held)
        releaseHeldSession(window->tty);
    // A release posted above is queued ahead of this WM_CLOSE, so the held session is ended before
    // the root window goes.
    if (windows.empty() && rootWindow)
        PostMessageW(rootWindow, WM_CLOSE, 0, 0);
}

void App::sessionEnded(Tty* tty)
{
    WinBase* window = windowOf(tty);
    const size_t position = indexOf(ttys, tty);
    if (position == kNoSession)
        return;
    // The second kMsgEnded, posted by releaseHeldSession(), finds held set and falls through to
    // the real teardown, where destroyTty() runs once more.
    if (tty == firstSession_ && tty->execError != 0 && window && !tty->held) {
        // The reader has parsed everything the child wrote before its side closed: the window
        // keeps showing why the program did not start; a key or closing the window ends it.
        tty->destroyTty();
        tty->held = true;
        window->refresh();
        return;
    }
    if (tty == firstSession_)
        firstSession_ = nullptr;
    // The window must not reach the session while it is being destroyed.
    if (window)
        window->forgetTty();
    tty->destroyTty();
    delete tty;
    ttys.erase(ttys.begin() + static_cast<std::ptrdiff_t>(position));
    if (window) {
        std::vector<bool> hidden;
        for (Tty* t : ttys)
            hidden.push_back(windowOf(t) == nullptr);
        // If B of A, B, C ends, position is 1 and the list is now A, C: a hidden A is chosen
        // (index 0), else a hidden C (index 1).
        const size_t next = successorIndex(hidden, position);
        window->attachTty(next == kNoSession ? nullptr : ttys[next]);
    }
    refreshTitles();
}

// Posting instead of calling sessionEnded() lets the calling window finish before the session is
// deleted.
void App::releaseHeldSession(Tty* tty)
{
    if (hasTty(tty) && tty->held)
        PostMessageW(rootWindow, kMsgEnded, 0, reinterpret_cast<LPARAM>(tty));
}

Tty* App::findHiddenTty(Tty* current, bool backward)
{
    std::vector<bool> hidden;
    for (Tty* t : ttys)
        hidden.push_back(t != current && windowOf(t) == nullptr);
    // An unlisted or null current gives kNoSession, and findHiddenIndex() then searches the whole
    // list.
    const size_t i = findHiddenIndex(hidden, indexOf(ttys, current), backward);
    return i == kNoSession ? nullptr : ttys[i];
}

Tty* App::ttyAt(size_t i) { return i < ttys.size() ? ttys[i] : nullptr; }

std::u16string App::composeTitle(Tty* tty)
{
    if (!tty)
        return std::u16string();
    const size_t position = indexOf(ttys, tty);
    std::u16string title;
    {
        LockGuard guard(tty->lock);
        title = tty->title;
    }
    if (position == kNoSession)
        return captionText(0, 0, title);
    // Positions are passed counting from 1: the second of three sessions gives captionText(2, 3,
    // title).
    return captionText(position + 1, ttys.size(), title);
}

void App::refreshTitles()
{
    for (WinBase* window : windows) {
        window->showCaption(composeTitle(window->tty));
    }
}

} // namespace vorn
