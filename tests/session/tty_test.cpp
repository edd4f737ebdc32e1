/*
 * Runs real child processes on pseudo-terminals and checks what reaches the screen, the notifier
 * and the system; the last tests check the posting of notifications without starting a process. A
 * process test sizes a Tty, starts a command in it, types under the session's lock, and polls the
 * page or waits for kMsgEnded before it asserts. In these tests the notifier is declared before
 * the session, so it is destroyed later and stays valid for as long as the reader thread may post
 * to it.
 */
#include "session/support/session.h"

#include "platform/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {
namespace {

// As in the application, ended shells are reaped by the system.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { ignoreChildExit(); }

    std::unique_ptr<Tty> start(std::vector<const char*> argv, RecordingNotifier& n, unsigned cols = 80,
                               unsigned rows = 24)
    {
        auto tty = std::make_unique<Tty>();
        // The size is set before the child starts, since a program may ask for it at once.
        configureSession(*tty, cols, rows);
        argv.push_back(nullptr);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(tty->startTty(&n, argv.data()));
        return tty;
    }

    void type(Tty& tty, const char16_t* text)
    {
        LockGuard g(tty.lock);
        tty.putText(text);
    }
};

// Signal 0 delivers nothing and only tests whether the process exists. An ended child that has not
// been reaped still counts as existing, so this relies on the fixture's ignoreChildExit.
bool processGone(int32_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// The count includes "." and ".." and, for /proc/self/fd, the descriptor opendir itself holds.
// These are the same in each call, so two counts can be compared. A directory that cannot be
// opened gives 0.
size_t entriesIn(const char* dir)
{
    size_t n = 0;
    DIR* d = opendir(dir);
    while (d && readdir(d))
        ++n;
    if (d)
        closedir(d);
    return n;
}

TEST_F(SessionTest, TypedCommandAndItsOutputReachTheScreen)
{
    RecordingNotifier n;
    auto tty = start({"/bin/sh"}, n);
    // The shell's own prompt may come before or after the echo of what was typed.
    type(*tty, u"echo one; echo tw''o\n");
    // The echo of the typed line shows tw''o, so "one\ntwo\n" can only come from the command's
    // output.
    EXPECT_TRUE(eventually([&] { return pageText(*tty).find("one\ntwo\n") != std::string::npos; })) << pageText(*tty);
    type(*tty, u"exit\n");
    EXPECT_TRUE(n.waitEnded());
    std::vector<uint32_t> m = n.messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), kMsgEnded);
    EXPECT_EQ(std::count(m.begin(), m.end(), kMsgEnded), 1);
    // Only a lower bound, since changes that arrive while a redraw is pending share it.
    EXPECT_GE(std::count(m.begin(), m.end(), kMsgRedraw), 1);
}

TEST_F(SessionTest, OutputOfAShellThatExitsAtOnceStaysOnTheScreen)
{
    RecordingNotifier n;
    auto tty = start({"/bin/sh", "-c", "seq 1 30; printf 'last words'"}, n);
    ASSERT_TRUE(n.waitEnded());
    // Thirty numbers and the last words make 31 lines on 24 rows, so 7 scroll off: row 0 shows 8,
    // row 22 shows 30 and row 23 the final text, which has no newline.
    EXPECT_EQ(pageRow(*tty, 0), "8");
    EXPECT_EQ(pageRow(*tty, 22), "30");
    EXPECT_EQ(pageRow(*tty, 23), "last words");
}

TEST_F(SessionTest, ShellLearnsTheSizeAtStartAndAfterAResize)
{
    RecordingNotifier n;
    auto tty = start({"/bin/sh"}, n, 80, 24);
    type(*tty, u"stty size\n");
    EXPECT_TRUE(eventually([&] { return pageText(*tty).find("24 80\n") != std::string::npos; })) << pageText(*tty);
    {
        LockGuard g(tty->lock);
        tty->resizeScreens(100, 30);
    }
    // Waits until the terminal itself reports the new size; a command typed earlier could still
    // print the old one.
    EXPECT_TRUE(eventually([&] {
        struct winsize ws = {};
        return ioctl(tty->masterFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row == 30 && ws.ws_col == 100;
    }));
    type(*tty, u"stty size\n");
    EXPECT_TRUE(eventually([&] { return pageText(*tty).find("30 100\n") != std::string::npos; })) << pageText(*tty);
    type(*tty, u"exit\n");
    EXPECT_TRUE(n.waitEnded());
}

TEST_F(SessionTest, ProgramThatLooksAtOnceSeesTheScreenSize)
{
    RecordingNotifier n;
    auto tty = start({"/bin/sh", "-c", "stty size"}, n, 100, 30);
    ASSERT_TRUE(n.waitEnded());
    // stty prints rows before columns, the reverse of the order in which start takes them.
    EXPECT_EQ(pageRow(*tty, 0), "30 100");
}

TEST_F(SessionTest, LargePasteArrivesWholeAndInOrder)
{
    char path[] = "/tmp/vorn-paste-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed; the script's redirection opens the file again.
    close(fd);
    // Far more than the terminal's input buffer: the master refuses most writes for a while.
    std::u16string paste;
    std::string expected;
    // Each line is 24 bytes, so the paste holds 480,000. The numbers are padded to five digits,
    // which makes a lost or swapped line change the result.
    for (int i = 0; i < 20000; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "line %05d of the paste\n", i);
        expected += line;
        for (const char* p = line; *p; ++p)
            paste.push_back(static_cast<char16_t>(*p));
    }
    // The terminal takes this byte as end of file only at the start of a line, which holds because
    // the paste ends with a newline.
    paste.push_back(4); // end of file for cat
    RecordingNotifier n;
    std::string script = std::string("stty -echo; cat > ") + path;
    auto tty = start({"/bin/sh", "-c", script.c_str()}, n);
    type(*tty, paste.c_str());
    ASSERT_TRUE(n.waitEnded(120));
    std::ifstream in(path, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    std::remove(path);
    EXPECT_EQ(got.str().size(), expected.size());
    // Compared as a bool so that a failure does not print both texts in full.
    EXPECT_TRUE(got.str() == expected);
}

TEST_F(SessionTest, AFloodOfQueriesCostsTheShellAFewRepliesAndTypedBytesStillArrive)
{
    char path[] = "/tmp/vorn-replies-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // 33,333 device-attribute requests (ESC [ c, 100,000 bytes), each asking for the 7-byte
    // answer, while the program reads nothing; then it reads its input until two seconds pass
    // without a byte.
    RecordingNotifier n;
    // With min 0 and time 20 a read returns nothing after 20 tenths of a second without input,
    // which cat takes as end of file. head stops at 99,999 bytes, a multiple of 3, so the last
    // request is not cut short.
    std::string script = std::string("stty -icanon -echo min 0 time 20; yes \"$(printf '\\033[c')\" | tr -d '\\n' | "
                                     "head -c 99999; printf flooded; cat > ")
                         + path;
    auto tty = start({"/bin/sh", "-c", script.c_str()}, n);
    // The requests print nothing, so the word stands alone on row 0, and seeing it means that the
    // requests before it have been parsed.
    ASSERT_TRUE(eventually([&] { return pageRow(*tty, 0) == "flooded"; }, 60)) << pageText(*tty);
    type(*tty, u"typed\n");
    ASSERT_TRUE(n.waitEnded(120));
    std::ifstream in(path, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    std::remove(path);

    const std::string reply = "\x1b[?1;2c";
    std::string rest = got.str();
    size_t replies = 0;
    // Removes whole replies only. A reply cut short would remain in rest and fail the comparison
    // with the typed line.
    for (size_t at; (at = rest.find(reply)) != std::string::npos; ++replies)
        rest.erase(at, reply.size());
    EXPECT_EQ(rest, "typed\n");
    EXPECT_GE(replies, 1u);
    // Answering each would put 233,331 bytes in front of the typed ones; what reaches the program
    // is what the system's input buffer held when it filled, and the few that waited behind it.
    EXPECT_LT(replies * reply.size(), 100000u) << replies << " replies";
}

TEST_F(SessionTest, DestroyEndsAShellThatIgnoresHangUp)
{
    RecordingNotifier n;
    auto tty = start({"/bin/sh", "-c", "trap '' HUP; echo ready; while :; do sleep 1; done"}, n);
    // The script prints this after setting its trap, so the hang-up is certainly ignored by the
    // time the session is destroyed.
    ASSERT_TRUE(eventually([&] { return pageRow(*tty, 0) == "ready"; }));
    // Copied first, so the later check does not depend on what destroyTty leaves in the field.
    int32_t pid = tty->childPid;
    tty->destroyTty();
    EXPECT_EQ(tty->masterFd, -1);
    EXPECT_TRUE(eventually([&] { return processGone(pid); }));
    // A destroyed session posts nothing, not even the end of its reader thread.
    std::vector<uint32_t> m = n.messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), kMsgEnded), 0);
}

TEST_F(SessionTest, DestroyStopsASessionInTheMiddleOfEndlessOutput)
{
    RecordingNotifier n;
    auto tty = start({"yes", "endless"}, n);
    // The last row is filled only after a full page of output, so the reader is busy when the
    // session is destroyed.
    ASSERT_TRUE(eventually([&] { return pageRow(*tty, 23) == "endless"; }));
    int32_t pid = tty->childPid;
    tty->destroyTty();
    EXPECT_EQ(tty->readerThread, nullptr);
    EXPECT_TRUE(eventually([&] { return processGone(pid); }));
}

TEST_F(SessionTest, ManySessionsLeaveNoDescriptorThreadOrChildBehind)
{
    // Both counts are taken before the first session and must match exactly afterwards, so one
    // descriptor or thread left behind in 40 rounds is enough to fail.
    size_t fds = entriesIn("/proc/self/fd");
    size_t threads = entriesIn("/proc/self/task");
    std::vector<int32_t> pids;
    for (int i = 0; i < 40; ++i) {
        RecordingNotifier n;
        // Half end by themselves, half are still running when destroyed.
        auto tty = start({"/bin/sh", "-c", i % 2 ? "exit 0" : "sleep 30"}, n);
        pids.push_back(tty->childPid);
        // Odd rounds wait for the shell's own exit; even ones destroy a session whose sleep is
        // still running.
        if (i % 2) {
            EXPECT_TRUE(n.waitEnded());
        }
        tty.reset();
    }
    EXPECT_EQ(entriesIn("/proc/self/fd"), fds);
    EXPECT_EQ(entriesIn("/proc/self/task"), threads);
    for (int32_t pid : pids)
        EXPECT_TRUE(eventually([&] { return processGone(pid); })) << pid;
}

TEST_F(SessionTest, MissingCommandShowsWhyBeforeTheSessionEnds)
{
    RecordingNotifier n;
    auto tty = start({"/nonexistent/command"}, n);
    // start has already expected startTty to return true: a command that cannot be executed still
    // makes a session, and the reason is found here and on the screen.
    EXPECT_EQ(tty->execError, ENOENT);
    EXPECT_TRUE(n.waitEnded());
    // The end is posted after the reader has parsed the child's last bytes.
    EXPECT_EQ(pageText(*tty).rfind("vorn: cannot execute '/nonexistent/command': No such file or directory\n", 0), 0u)
        << pageText(*tty);
}

TEST_F(SessionTest, DefaultShellIsShellVariableWithItsPathAsArgumentZero)
{
    char path[] = "/tmp/vorn-shell-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char script[] = "#!/bin/sh\necho \"zero=$0 args=$#\"\n";
    // sizeof counts the terminating null, which must not end up in the script.
    ASSERT_EQ(write(fd, script, sizeof script - 1), static_cast<ssize_t>(sizeof script - 1));
    // Closed before the start, as Linux can refuse to execute a file that is still open for
    // writing.
    close(fd);
    // mkstemp creates the file without execute permission.
    chmod(path, 0700);
    const char* old = getenv("SHELL");
    // Copied because setenv may invalidate the pointer from getenv; old then only tells whether
    // the variable was set.
    std::string saved = old ? old : "";
    setenv("SHELL", path, 1);
    RecordingNotifier n;
    Tty tty;
    configureSession(tty);
    EXPECT_TRUE(tty.startTty(&n, nullptr));
    EXPECT_TRUE(n.waitEnded());
    EXPECT_EQ(pageRow(tty, 0), std::string("zero=") + path + " args=0");
    if (old)
        setenv("SHELL", saved.c_str(), 1);
    else
        unsetenv("SHELL");
    std::remove(path);
}

TEST_F(SessionTest, EmptyShellVariableFallsBackToThePasswordEntry)
{
    struct passwd* pw = getpwuid(getuid());
    // Falls back to /bin/sh when there is no password entry or its shell field is empty.
    std::string expected = pw && pw->pw_shell && *pw->pw_shell ? pw->pw_shell : "/bin/sh";
    // An account without an interactive shell (nologin, false) has nothing to run the check with.
    if (access(expected.c_str(), X_OK) != 0 || expected.find("nologin") != std::string::npos
        || (expected.size() >= 5 && expected.compare(expected.size() - 5, 5, "false") == 0))
        GTEST_SKIP() << expected;
    const char* old = getenv("SHELL");
    std::string saved = old ? old : "";
    setenv("SHELL", "", 1);
    RecordingNotifier n;
    Tty tty;
    configureSession(tty);
    // The command is empty as well as SHELL, so neither can name a shell.
    const char* empty[] = {"", nullptr};
    EXPECT_TRUE(tty.startTty(&n, empty));
    if (old)
        setenv("SHELL", saved.c_str(), 1);
    else
        unsetenv("SHELL");
    type(tty, u"echo \"zero=$0\"; exit\n");
    EXPECT_TRUE(n.waitEnded());
    // The leading newline ties the match to the start of a row. The echoed command shows $0
    // unexpanded and does not match.
    EXPECT_NE(pageText(tty).find("\nzero=" + expected + "\n"), std::string::npos) << pageText(tty);
}

TEST_F(SessionTest, RedrawIsNotPostedAgainUntilHandled)
{
    // This notifier never calls redrawHandled, so the first redraw stays pending through all five
    // lines of output.
    RecordingNotifier busy(false);
    auto tty = start({"/bin/sh", "-c", "for i in 1 2 3 4 5; do echo $i; sleep 0.05; done"}, busy);
    ASSERT_TRUE(busy.waitEnded());
    std::vector<uint32_t> m = busy.messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), kMsgRedraw), 1);
    tty->redrawHandled();
    // Once handled, the next change posts a second redraw; the title follows it because its bit is
    // higher.
    tty->notify(NOTIFY_REDRAW | NOTIFY_TITLE);
    m = busy.messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), kMsgRedraw), 2);
    EXPECT_EQ(m.back(), kMsgTitle);
}

struct Posted {
    uint32_t message;
    uintptr_t wParam;
    const void* session;
    bool operator==(const Posted& o) const
    {
        return message == o.message && wParam == o.wParam && session == o.session;
    }
};

// Keeps the parameters too, which RecordingNotifier drops. It has no mutex, as the tests using it
// call notify from their own thread and start no session.
class ListNotifier : public Notifier {
public:
    bool post(uint32_t message, uintptr_t wParam, const void* session) override
    {
        posted.push_back({message, wParam, session});
        return true;
    }
    std::vector<Posted> posted;
};

TEST(Notify, PostsEachBitsMessageLowestFirstWithItsValue)
{
    Tty tty;
    ListNotifier n;
    {
        LockGuard g(tty.lock);
        tty.fontRequest = 3;
        tty.resizeRequest = (132u << 16) | 50u;
        // The high half is all ones, so the expected value also shows that the upper 16 bits
        // arrive unchanged.
        tty.moveRequest = (0xFFFFu << 16) | 7u;
    }
    tty.notify(0xFF);
    // This call must not leave a redraw marked as pending, or the list expected below would lack
    // its first entry.
    EXPECT_TRUE(n.posted.empty()); // no window yet
    tty.notifyWindow = &n;
    tty.notify(0xFF);
    std::vector<Posted> expected = {{kMsgRedraw, 0, &tty},
                                    {kMsgTitle, 0, &tty},
                                    {kMsgFontRequest, 3, &tty},
                                    {kMsgResizeRequest, (132u << 16) | 50u, &tty},
                                    {kMsgMoveRequest, (0xFFFFu << 16) | 7u, &tty},
                                    {kMsgClipboard, 0, &tty},
                                    {kMsgClipboardRead, 0, &tty}};
    EXPECT_TRUE(n.posted == expected);
    n.posted.clear();
    tty.redrawHandled();
    // Move is named first but title is posted first: the order comes from the bits, not from the
    // call.
    tty.notify(NOTIFY_MOVE | NOTIFY_TITLE);
    expected = {{kMsgTitle, 0, &tty}, {kMsgMoveRequest, (0xFFFFu << 16) | 7u, &tty}};
    EXPECT_TRUE(n.posted == expected);
    // n is declared after tty and destroyed before it, so the pointer is cleared to keep the
    // session from holding a dead notifier.
    tty.notifyWindow = nullptr;
}

// A receiver whose queue refuses the first message, as a full window-message queue does.
class RefusingOnceNotifier : public ListNotifier {
public:
    bool post(uint32_t message, uintptr_t wParam, const void* session) override
    {
        // Refuses exactly one message and records nothing for it; later ones go to the list as
        // usual.
        if (refuse_) {
            refuse_ = false;
            return false;
        }
        return ListNotifier::post(message, wParam, session);
    }

private:
    bool refuse_ = true;
};

TEST(Notify, ARedrawThatCouldNotBePostedIsPostedWithTheNextChange)
{
    Tty tty;
    RefusingOnceNotifier n;
    tty.notifyWindow = &n;
    tty.notify(NOTIFY_REDRAW); // refused
    EXPECT_TRUE(n.posted.empty());
    // The refused redraw must not count as pending, so this call posts one. The third call adds
    // nothing, because that one was accepted and has not been handled.
    tty.notify(NOTIFY_REDRAW);
    std::vector<Posted> expected = {{kMsgRedraw, 0, &tty}};
    EXPECT_TRUE(n.posted == expected);
    tty.notify(NOTIFY_REDRAW); // this one is pending until handled
    EXPECT_TRUE(n.posted == expected);
    tty.notifyWindow = nullptr;
}

} // namespace
} // namespace vorn
