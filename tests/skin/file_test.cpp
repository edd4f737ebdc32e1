/*
 * Checks readWholeFile by its result, the buffer and length it fills, and the text it prints to
 * stderr. Success gives the file's bytes plus one zero that length does not count; failure gives
 * an empty buffer and an error message that names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "skin/image.h"
#include "skin/support/png_bytes.h"

namespace vorn {
namespace {

using test::Bytes;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(ReadWholeFile, ReadsEveryByteAndAddsATerminatingZero)
{
    test::TempDir dir;
    const std::string path = dir.write("f.bin", Bytes{'a', 0, 'b', 0xff});
    std::vector<std::uint8_t> buffer;
    // Starts at a wrong value, so the check below shows that the call sets it.
    std::size_t length = 99;
    CaptureStderr();
    ASSERT_TRUE(readWholeFile(path.c_str(), buffer, length));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(buffer, (Bytes{'a', 0, 'b', 0xff, 0}));
}

TEST(ReadWholeFile, FailuresPrintOneMessageAndLeaveNothing)
{
    test::TempDir dir;
    const std::string empty = dir.write("empty", Bytes{});
    const std::string missing = dir.path() + "/missing";
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "ERROR: open file. '" + missing + "'\n"},
        {empty, "ERROR: size zero. '" + empty + "'\n"},
    };
    for (const Case& c : cases) {
        // Old contents that a failed read must clear.
        std::vector<std::uint8_t> buffer = {1, 2, 3};
        std::size_t length = 3;
        CaptureStderr();
        EXPECT_FALSE(readWholeFile(c.path.c_str(), buffer, length));
        EXPECT_EQ(GetCapturedStderr(), c.message);
        EXPECT_TRUE(buffer.empty());
        EXPECT_EQ(length, 0u);
    }
}

TEST(ReadWholeFile, ADirectoryFailsCleanly)
{
    test::TempDir dir;
    std::vector<std::uint8_t> buffer;
    std::size_t length = 0;
    CaptureStderr();
    EXPECT_FALSE(readWholeFile(dir.path().c_str(), buffer, length));
    const std::string message = GetCapturedStderr();
    // Only the prefix and the quoted path are checked, since the step at which reading a directory
    // fails depends on the platform.
    EXPECT_EQ(message.rfind("ERROR: ", 0), 0u) << message;
    EXPECT_NE(message.find("'" + dir.path() + "'\n"), std::string::npos) << message;
    EXPECT_TRUE(buffer.empty());
}

TEST(ReadWholeFile, RefusesAFileBeyondTheBound)
{
    test::TempDir dir;
    const std::string atBound = dir.write("at", Bytes{});
    const std::string beyond = dir.write("beyond", Bytes{});
    // The bound itself is still allowed; one byte more is not.
    std::filesystem::resize_file(atBound, kMaxSkinFileBytes); // sparse: nothing is written
    std::filesystem::resize_file(beyond, kMaxSkinFileBytes + 1);

    std::vector<std::uint8_t> buffer;
    std::size_t length = 0;
    CaptureStderr();
    EXPECT_TRUE(readWholeFile(atBound.c_str(), buffer, length));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(length, kMaxSkinFileBytes);

    CaptureStderr();
    // buffer still holds the file just read, so the checks below show that a refusal discards it.
    EXPECT_FALSE(readWholeFile(beyond.c_str(), buffer, length));
    EXPECT_EQ(GetCapturedStderr(), "ERROR: file read. '" + beyond + "'\n");
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(length, 0u);
}

} // namespace
} // namespace vorn
