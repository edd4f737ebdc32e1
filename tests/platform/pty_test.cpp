/*
 * Runs small shell commands on a pseudo-terminal and checks what comes back through its master
 * side. spawnOnPty fills a PtyChild with the process id, the master descriptor and any exec error;
 * readAll then collects output until the child's side closes. The Process tests use the same
 * children to check whether one still runs, where it works and how it is ended.
 */
#include "platform/process.h"
#include "platform/pty.h"
#include "platform/wait.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn {
namespace {

// Reads the master until the other side closes or the deadline passes.
std::string readAll(int fd, const std::string& until = std::string())
{
    std::string out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        WaitItem item;
        item.fd = fd;
        // Waiting in slices of 100 ms lets the loop look at the deadline again even when no output
        // comes.
        waitForAny(&item, 1, 100);
        unsigned char buf[256];
        size_t got = 0;
        PtyRead r = readPty(fd, buf, sizeof buf, got);
        // Bytes are kept before the result is examined, so any that arrive with the closing are
        // not lost.
        out.append(reinterpret_cast<char*>(buf), got);
        if (r == PtyRead::Closed || (!until.empty() && out.find(until) != std::string::npos))
            break;
    }
    return out;
}

TEST(Pty, ChildOutputArrivesThenTheMasterReportsClosed)
{
    const char* argv[] = {"/bin/sh", "-c", "printf 'hello'", nullptr};
    PtyChild child;
    ASSERT_TRUE(spawnOnPty(argv, child));
    EXPECT_GT(child.pid, 0);
    EXPECT_EQ(child.execError, 0);
    std::string out = readAll(child.masterFd);
    EXPECT_EQ(out, "hello");
    unsigned char b;
    size_t got;
    // The closed state lasts: a further read reports it again.
    EXPECT_EQ(readPty(child.masterFd, &b, 1, got), PtyRead::Closed);
    closeDescriptor(child.masterFd);
}

TEST(Pty, ProgramThatCannotBeExecutedSaysWhyAndExits127)
{
    struct Case {
        const char* program;
        int error;
        const char* line;
    };
    const Case cases[] = {
        {"/nonexistent/program", ENOENT, "vorn: cannot execute '/nonexistent/program': No such file or directory\r"},
        {"/", EACCES, "vorn: cannot execute '/': Permission denied\r"},
    };
    for (const Case& c : cases) {
        const char* argv[] = {c.program, "argument", nullptr};
        PtyChild child;
        // The spawn itself succeeds even though the program cannot run; the reason comes back in
        // execError, and the child prints it and exits.
        ASSERT_TRUE(spawnOnPty(argv, child));
        EXPECT_EQ(child.execError, c.error) << c.program;
        const std::string out = readAll(child.masterFd);
        // rfind from position 0 matches only at the start, so the message must come first in the
        // output.
        EXPECT_EQ(out.rfind(c.line, 0), 0u) << out;
        EXPECT_EQ(out.substr(out.size() - 2), "\r\n") << out;
        int status = -1;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << status;
        closeDescriptor(child.masterFd);
    }
}

TEST(Pty, SizeAndInputReachTheChild)
{
    // The shell blocks in read until the line arrives, so the new size is in place before stty
    // asks for it.
    const char* argv[] = {"/bin/sh", "-c", "read line; stty size; echo \"got $line\"", nullptr};
    PtyChild child;
    ASSERT_TRUE(spawnOnPty(argv, child));
    ASSERT_TRUE(setPtySize(child.masterFd, 33, 101));
    const unsigned char line[] = "abc\r";
    // Four bytes leave out the literal's terminator; the terminal turns the carriage return into
    // the newline that read waits for.
    EXPECT_EQ(writePty(child.masterFd, line, 4), 4u);
    std::string out = readAll(child.masterFd);
    EXPECT_NE(out.find("33 101\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("got abc"), std::string::npos) << out;
    closeDescriptor(child.masterFd);
}

TEST(Pty, ChildStartsWithTheSizeAskedFor)
{
    // No size change may be needed before the program's first look at its terminal.
    const char* argv[] = {"/bin/sh", "-c", "stty size", nullptr};
    PtyChild child;
    ASSERT_TRUE(spawnOnPty(argv, child, 24, 80));
    std::string out = readAll(child.masterFd);
    // The terminal sends the program's newline out as "\r\n".
    EXPECT_EQ(out, "24 80\r\n");
    closeDescriptor(child.masterFd);
}

TEST(Process, RunningChildIsSeenAndHungUp)
{
    const char* argv[] = {"/bin/sh", "-c", "cd /tmp && trap '' HUP && while :; do sleep 1; done", nullptr};
    PtyChild child;
    ASSERT_TRUE(spawnOnPty(argv, child));
    EXPECT_TRUE(childRunning(child.pid));
    std::string dir;
    // The shell needs time to change directory, so this polls every 10 ms, for 30 seconds of sleep
    // at most.
    for (int i = 0; i < 3000 && (!processDirectory(child.pid, dir) || dir != "/tmp"); ++i)
        usleep(10000);
    EXPECT_EQ(dir, "/tmp");
    hangUpChild(child.pid); // SIGHUP is ignored: SIGINT ends it
    bool ended = false;
    for (int i = 0; i < 3000 && !ended; ++i) {
        ended = !childRunning(child.pid);
        if (!ended)
            usleep(10000);
    }
    EXPECT_TRUE(ended);
    closeDescriptor(child.masterFd);
}

TEST(Process, UnknownProcessHasNoDirectory)
{
    std::string dir = "unchanged";
    EXPECT_FALSE(processDirectory(0, dir));
    EXPECT_FALSE(processDirectory(-1, dir));
    // A positive number far above the process ids in use, so the lookup itself has to fail.
    EXPECT_FALSE(processDirectory(0x7FFFFFF0, dir));
    EXPECT_EQ(dir, "unchanged");
    EXPECT_FALSE(childRunning(-1));
    // waitpid and kill read 0 as "the whole process group": never this process's own group.
    EXPECT_FALSE(childRunning(0));
    // Must do nothing: signal 0's group would be the test program and its own group.
    hangUpChild(0);
}

} // namespace
} // namespace vorn
