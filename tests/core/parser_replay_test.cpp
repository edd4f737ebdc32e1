// A recorded session replayed: a shell, coloured output, and vim (TERM=xterm) opening a file,
// editing it, turning on line numbers and quitting. The expected pages are what a reference
// terminal showed at the same two points, as plain text.
//
// Recorded in an 80 by 24 tmux pane with script -f, LANG=C.UTF-8, running sh; the pages are
// tmux capture-pane output. parser_vim.raw is the recording without script's header line.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/decoding.h"
#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

constexpr size_t kEditEnd = 2911; // the recording's length when the first page was taken

std::string readFile(const std::string& name)
{
    std::ifstream in(std::string(VORN_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::u16string> expectedPage(const std::string& name)
{
    std::vector<std::u16string> rows;
    std::u16string row;
    for (char c : readFile(name)) {
        if (c == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row.push_back(char16_t(static_cast<unsigned char>(c))); // the pages are ASCII
        }
    }
    return rows;
}

class Replay : public ::testing::TestWithParam<size_t> {
protected:
    Replay() : p(80, 24) { p.t.inputEncodings = ENC_UTF8; }

    void play(const std::string& bytes, size_t from, size_t to)
    {
        size_t batch = GetParam();
        for (size_t at = from; at < to; at += batch) {
            size_t n = std::min(batch, to - at);
            raw.append(reinterpret_cast<const unsigned char*>(bytes.data() + at), n);
            p.t.feedBytes(raw);
        }
    }

    ParserTest p;
    ByteQueue raw;
};

TEST_P(Replay, VimSessionShowsWhatTheReferenceShowed)
{
    std::string bytes = readFile("parser_vim.raw");
    ASSERT_GT(bytes.size(), kEditEnd);

    play(bytes, 0, kEditEnd);
    EXPECT_EQ(p.t.currentScreen, &p.t.alternateScreen);
    EXPECT_EQ(pageText(p.screen()), expectedPage("parser_vim_edit.txt"));
    EXPECT_EQ(p.screen().curX, 15u);
    EXPECT_EQ(p.screen().curY, 0u);
    EXPECT_TRUE(p.t.modes & MODE_APP_CURSOR);
    EXPECT_TRUE(p.t.modes & MODE_APP_KEYPAD);

    play(bytes, kEditEnd, bytes.size());
    EXPECT_EQ(p.t.currentScreen, &p.t.primaryScreen);
    EXPECT_EQ(pageText(p.screen()), expectedPage("parser_vim_after.txt"));
    EXPECT_EQ(p.screen().curX, 2u);
    EXPECT_EQ(p.screen().curY, 7u);
    EXPECT_FALSE(p.t.modes & (MODE_APP_CURSOR | MODE_APP_KEYPAD));
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    EXPECT_SOUND(p.t.primaryScreen);
    EXPECT_SOUND(p.t.alternateScreen);

    // vim asked twice where the cursor is (probing character widths), once for the secondary
    // device attributes, for the default foreground and background (to choose a light or dark
    // scheme), and whether the cursor blinks (a mode not known here); the answers are all the
    // shell was sent.
    EXPECT_EQ(p.replies(), "\033[2;3R\033[3;1R\033[>82;20027;0c\033]10;rgb:0000/0000/0000\007"
                           "\033]11;rgb:ffff/ffff/ffff\007\033[?12;0$y");
}

INSTANTIATE_TEST_SUITE_P(Batches, Replay, ::testing::Values(size_t(1), size_t(7), size_t(4096)));

} // namespace
} // namespace vorn::test
