/*
 * Checks that queryShellDirectory moves this process into the directory of a running shell, and
 * leaves it in place for a process id it cannot read. The working directory belongs to the whole
 * process, so the fixture saves and restores it around each test.
 */
#include "session/shelldir.h"

#include "session/support/session.h"

#include "platform/paths.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vorn {
namespace {

// Every test leaves the process in the directory it found.
class ShellDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ignoreChildExit();
        start_ = currentDirectory();
        // A known start that differs from both directories the shell visits.
        ASSERT_TRUE(changeDirectory("/"));
    }
    void TearDown() override { changeDirectory(start_); }

    std::string start_;
};

TEST_F(ShellDirectory, FollowsTheShellsCd)
{
    RecordingNotifier n;
    Tty tty;
    configureSession(tty);
    const char* argv[] = {"/bin/sh", nullptr};
    ASSERT_TRUE(tty.startTty(&n, argv));
    {
        LockGuard g(tty.lock);
        // The quotes keep the echo of the typed line from matching: only the command's output
        // contains "moved", and by then cd has finished.
        tty.putText(u"cd /tmp && echo mo''ved\n");
    }
    ASSERT_TRUE(eventually([&] { return pageText(tty).find("moved\n") != std::string::npos; }));
    queryShellDirectory(tty.childPid);
    EXPECT_EQ(currentDirectory(), "/tmp");
    {
        LockGuard g(tty.lock);
        tty.putText(u"cd /usr && echo aga''in\n");
    }
    ASSERT_TRUE(eventually([&] { return pageText(tty).find("again\n") != std::string::npos; }));
    queryShellDirectory(tty.childPid);
    EXPECT_EQ(currentDirectory(), "/usr");
}

TEST_F(ShellDirectory, LeavesTheDirectoryForAProcessThatCannotBeRead)
{
    for (int32_t pid : {-1, 0, 0x7FFFFFF0}) {
        queryShellDirectory(pid);
        EXPECT_EQ(currentDirectory(), "/") << pid;
    }
}

} // namespace
} // namespace vorn
