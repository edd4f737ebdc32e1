// The drop target's reading of typed text as shell words, checked against the system's sh: every
// text it accepts must give sh exactly the words it gives, and the forms it refuses are ones sh
// would do more with than read words.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shell_words.h"
#include "window/dropnames.h"

extern char** environ;

namespace {

using vorn::shellWords;

std::string toUtf8(const std::u16string& text)
{
    std::string out;
    for (char16_t u : text) {
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | u >> 6));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | u >> 12));
            out.push_back(static_cast<char>(0x80 | (u >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

// The words sh reads from text as the arguments of a command, each followed by a NUL.
std::string wordsOfSh(const std::string& text)
{
    const std::string script = "for w in " + text + "\ndo printf '%s\\0' \"$w\"; done";
    int out[2];
    if (pipe(out) != 0)
        return "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t pid;
    const int spawned = posix_spawnp(&pid, "sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return "spawn failed";
    int status = 0;
    waitpid(pid, &status, 0);
    return got;
}

std::string joined(const std::vector<std::u16string>& words)
{
    std::string out;
    for (const std::u16string& w : words)
        out += toUtf8(w) + '\0';
    return out;
}

TEST(ShellWords, AgreesWithShOnEveryTextItAccepts)
{
    const std::u16string texts[] = {
        u"plain /a/b.c ",
        u"'it'\\''s here' ",
        u"'a b'c\"d e\"f\\ g ",
        u"\"x\\$y\\`z\\\"q\\\\r\\n\" ",
        u"'line\nbreak' tab\\\there ",
        u"join\\\ned",
        u"'' \"\" x''y ",
        u"a#b c~d e%f ",
        u"'$(echo no)' '`no`' '*' '?' '[a]' '{a,b}' '!x' '~' '#c' 'a=b' ",
        u"'日本語' 全角\u3000空白 ",
    };
    for (const std::u16string& text : texts) {
        std::vector<std::u16string> words;
        ASSERT_TRUE(shellWords(text, words)) << toUtf8(text);
        EXPECT_EQ(wordsOfSh(toUtf8(text)), joined(words)) << toUtf8(text);
    }
}

TEST(ShellWords, RefusesWhatShWouldDoMoreWith)
{
    const std::u16string texts[] = {
        u"a;b", u"a|b", u"a&b", u"a>b",   u"a<b", u"(a)", u"$x",  u"`x`",   u"\"$x\"", u"a*",
        u"a?",  u"[a]", u"!x",  u"{a,b}", u"~/a", u"#c",  u"a=b", u"'open", u"\"open", u"trailing\\",
    };
    for (const std::u16string& text : texts) {
        std::vector<std::u16string> words;
        EXPECT_FALSE(shellWords(text, words)) << toUtf8(text);
    }
}

// The quoting the drop uses, on names with every ASCII unit in them, reads back through sh.
TEST(ShellWords, DropQuotingReadsBackThroughSh)
{
    std::u16string every;
    for (char16_t u = 1; u < 0x80; ++u)
        if (u != u'\r')
            every.push_back(u);
    const std::u16string names[] = {every, u"it's", u"'''", u"\\", u"a\nb", u"plain-name_1.0", u"ファイル名"};
    for (const std::u16string& name : names) {
        const std::u16string text = vorn::quoteForShell(name);
        std::vector<std::u16string> words;
        ASSERT_TRUE(shellWords(text, words));
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0], name);
        EXPECT_EQ(wordsOfSh(toUtf8(text)), joined(words)) << toUtf8(name);
    }
}

} // namespace
