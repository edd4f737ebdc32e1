/*
 * Runs a session from start to end and carries its notifications to the window. startTty spawns
 * the program, then creates the events and the reader thread; destroyTty stops that thread before
 * it frees the events and closes the master. In between, notify turns bits into messages for
 * whichever notifier notifyWindow holds, and a null there silences it.
 */
#include "session/tty.h"

#include "config/values.h"

#include "platform/beep.h"
#include "platform/environment.h"
#include "platform/event.h"
#include "platform/process.h"
#include "platform/pty.h"

#include <string>
#include <vector>

namespace vorn {

namespace {

// Colour names as the resource file spells them, for the OSC colour commands.
bool colourByName(const std::string& name, Colour& colour) { return parseColour(name, colour); }

} // namespace

Tty::Tty()
{
    beepHook = &beep;
    colourNameHook = &colourByName;
}

Tty::~Tty() { destroyTty(); }

namespace {

void readerEntry(void* tty) { static_cast<Tty*>(tty)->readerLoop(); }

// The user's shell: SHELL when set and not empty, else the password entry's, else /bin/sh.
std::string defaultShell()
{
    const char* shell = getEnvironment("SHELL");
    if (shell && *shell)
        return shell;
    std::string login = loginShell();
    if (!login.empty())
        return login;
    return "/bin/sh";
}

} // namespace

bool Tty::startTty(Notifier* notifier, const char* const* argv)
{
    // Owns the characters shellArgv points to, so it must live until spawnOnPty has returned.
    std::string shell;
    const char* shellArgv[2] = {nullptr, nullptr};
    if (!argv || !argv[0] || !argv[0][0]) {
        shell = defaultShell();
        shellArgv[0] = shell.c_str();
        argv = shellArgv;
    }
    unsigned rows, columns;
    int erase; // what the Backspace key sends
    {
        // Page size and modes are copied out under the lock, which is released before the spawn.
        LockGuard g(lock);
        rows = currentScreen->pageH;
        columns = currentScreen->pageW;
        erase = (modes & MODE_BS_AS_DEL) ? 0x7F : 0x08;
    }
    PtyChild child;
    if (!spawnOnPty(argv, child, rows, columns, erase)) {
        masterFd = -1;
        return false;
    }
    childPid = child.pid;
    masterFd = child.masterFd;
    execError = child.execError;

    // Set before the thread starts, so that the reader's first notification already has a
    // receiver.
    notifyWindow = notifier;
    stopEvent = Event::create();
    wakeEvent_ = Event::create();
    // Whatever exists by now stays in the members; destroyTty copes with a partly started session.
    if (!stopEvent || !wakeEvent_)
        return false;
    readerThread = Thread::start(&readerEntry, this);
    return readerThread != nullptr;
}

void Tty::destroyTty()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    notifyWindow = nullptr;
    if (readerThread) {
        stopEvent->set();
        // The thread must be gone before the events it uses are deleted.
        if (!readerThread->join(1000))
            readerThread->terminate();
        delete readerThread;
        readerThread = nullptr;
    }
    delete stopEvent;
    stopEvent = nullptr;
    delete wakeEvent_;
    wakeEvent_ = nullptr;
    // childPid is still -1 when no spawn succeeded, and then there is nothing to hang up.
    if (childPid >= 0 && childRunning(childPid))
        hangUpChild(childPid);
    if (masterFd >= 0) {
        closeDescriptor(masterFd);
        masterFd = -1;
    }
    LockGuard g(lock);
    decodedQueue.clear();
    writeQueue.clear();
}

void Tty::notify(uint8_t bits)
{
    // Loaded once, so the null test and the posts use the same pointer even if destroyTty clears
    // notifyWindow meanwhile.
    Notifier* to = notifyWindow.load();
    if (!to)
        return;
    if (bits & (NOTIFY_FONT | NOTIFY_RESIZE | NOTIFY_MOVE)) {
        LockGuard g(lock); // the requests are written by the parser on the reader thread
        postBits(to, bits);
    } else {
        postBits(to, bits);
    }
}

// The caller holds the lock when bits include font, resize or move, because their request fields
// are read here. For redraw, exchange lets one caller post while the flag is set: a second redraw
// before redrawHandled posts nothing, while a title bit beside it still goes out.
void Tty::postBits(Notifier* to, uint8_t bits)
{
    // A redraw that could not be posted is not pending: the next change posts anew.
    if ((bits & NOTIFY_REDRAW) && !redrawPosted_.exchange(true) && !to->post(kMsgRedraw, 0, this))
        redrawPosted_.store(false);
    if (bits & NOTIFY_TITLE)
        to->post(kMsgTitle, 0, this);
    if (bits & NOTIFY_FONT)
        to->post(kMsgFontRequest, fontRequest, this);
    if (bits & NOTIFY_RESIZE)
        to->post(kMsgResizeRequest, resizeRequest, this);
    if (bits & NOTIFY_MOVE)
        to->post(kMsgMoveRequest, moveRequest, this);
    if (bits & NOTIFY_CLIPBOARD)
        to->post(kMsgClipboard, 0, this);
    if (bits & NOTIFY_CLIPBOARD_READ)
        to->post(kMsgClipboardRead, 0, this);
}

void Tty::wakeReader()
{
    // Null before startTty and after destroyTty, when there is no reader to wake.
    if (wakeEvent_)
        wakeEvent_->set();
}

} // namespace vorn
