/*
 * Checks the text typed into the shell when files are dropped on the window. A table of names goes
 * through dropFileText twice: once against the expected quoted text, and once through a Tty's
 * write queue into a real /bin/sh, which must print back exactly the name. Further tests cover
 * several names in a row, the length limit, the conversion to POSIX form and the choice between
 * the two forms. The shell tests need a POSIX system with a writable /tmp.
 */
#include "window/dropnames.h"

#include "core/decoding.h"
#include "session/tty.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vorn {
namespace {

// Encodes each unit by itself and does not join surrogate pairs, so names in the table have to
// stay within the 16-bit range. For example, U+0085 becomes C2 85 and U+65E5 becomes E6 97 A5.
std::string utf8(const std::u16string& s)
{
    std::string out;
    for (char16_t u : s) {
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

// The bytes a session with UTF-8 output queues for the shell when the text is typed.
std::string typedBytes(const std::u16string& text)
{
    Tty tty;
    tty.outputEncoding = ENC_UTF8;
    // Held until the queue has been copied into the result, as the guard is destroyed only after
    // the return value is built.
    LockGuard g(tty.lock);
    tty.putText(text.c_str());
    return std::string(reinterpret_cast<const char*>(tty.writeQueue.data()), tty.writeQueue.size());
}

struct QuoteCase {
    const char* label;
    std::u16string name;
    std::u16string text;
};

// Found by GoogleTest through the argument's namespace, so that a failing case is shown by its
// label.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.label; }

// 260 units is the longest name accepted, and k261 is one too long. Both must stay above the
// table, which copies k260 while the file's globals are initialised in order.
const std::u16string k260 = u"/" + std::u16string(259, u'a');
const std::u16string k261 = u"/" + std::u16string(260, u'a');

// Each name becomes one shell word and one space.
const QuoteCase kQuoteCases[] = {
    {"plain set", u"/work/Az09._-+,:@%", u"/work/Az09._-+,:@% "},
    {"posix path", u"/home/user/notes-1.txt", u"/home/user/notes-1.txt "},
    {"windows path", u"D:\\work\\a.txt", u"'D:\\work\\a.txt' "},
    {"posix path with a space", u"/home/user/My Files/a.txt", u"'/home/user/My Files/a.txt' "},
    {"space", u"a b", u"'a b' "},
    {"single quote", u"a'b", u"'a'\\''b' "},
    {"double quote", u"a\"b", u"'a\"b' "},
    {"command substitution", u"a$(touch x)b", u"'a$(touch x)b' "},
    {"backquotes", u"a`touch x`b", u"'a`touch x`b' "},
    {"parameter", u"$HOME", u"'$HOME' "},
    {"backslash", u"a\\b", u"'a\\b' "},
    {"semicolon", u"a;b", u"'a;b' "},
    {"ampersand", u"a&b", u"'a&b' "},
    {"pipe", u"a|b", u"'a|b' "},
    {"star", u"*", u"'*' "},
    {"question mark", u"a?b", u"'a?b' "},
    {"tilde", u"~user", u"'~user' "},
    {"exclamation mark", u"a!b", u"'a!b' "},
    {"leading hyphen", u"-rf", u"-rf "},
    {"tab", u"a\tb", u"'a\tb' "},
    {"japanese", u"/tmp/日本語のファイル.txt", u"/tmp/日本語のファイル.txt "},
    {"only single quotes", u"''", u"''\\'''\\''' "},
    {"equals and braces", u"a=b{c}", u"'a=b{c}' "},
    {"redirection and glob brackets", u"<a>[b]#c", u"'<a>[b]#c' "},
    {"c1 control", u"a\u0085b", u"'a\u0085b' "},
    {"260 units", k260, k260 + u" "},
};

class QuoteForShell : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteForShell, TypesOneWordAndASpace)
{
    const QuoteCase& c = GetParam();
    // A quote inside a quoted name closes the word, adds an escaped quote and opens it again: a'b
    // becomes 'a'\''b' and a space.
    EXPECT_EQ(dropFileText(c.name, false, nullptr), c.text);
}

INSTANTIATE_TEST_SUITE_P(Names, QuoteForShell, ::testing::ValuesIn(kQuoteCases));

// Runs sh -c with the script in an empty directory of its own; returns what it printed. The
// directory must still be empty afterwards: nothing of the name ran.
std::string runShell(const std::string& script, bool& ranSomething)
{
    char dir[] = "/tmp/vorn-dropnames.XXXXXX";
    // Set before the first step that can fail, so that an early return also fails the caller's
    // check.
    ranSomething = true;
    if (!mkdtemp(dir))
        return "mkdtemp failed";
    int out[2];
    if (pipe(out) != 0)
        return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        if (chdir(dir) != 0)
            _exit(127);
        // A known value that differs from the literal text: an unquoted $HOME would print as
        // /home/nobody and fail the comparison.
        setenv("HOME", "/home/nobody", 1);
        execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        // Reached only if exec failed. _exit leaves without running the exit handlers and buffers
        // inherited from the test process.
        _exit(127);
    }
    // The parent has to drop its copy of the write end, or the read loop would not see the end of
    // the output.
    close(out[1]);
    std::string printed;
    char buf[4096];
    ssize_t n;
    // Drained before waitpid, since a child that filled the pipe would block and not exit.
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        printed.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ranSomething = false;
    if (DIR* d = opendir(dir)) {
        while (dirent* e = readdir(d)) {
            const std::string entry = e->d_name;
            if (entry != "." && entry != "..") {
                // A name that escaped its quotes, such as a$(touch x)b, would leave a file x here.
                // It is removed because rmdir takes only an empty directory.
                ranSomething = true;
                unlink((std::string(dir) + "/" + entry).c_str());
            }
        }
        closedir(d);
    }
    rmdir(dir);
    return printed;
}

TEST_P(QuoteForShell, ReachesARealShellAsExactlyTheName)
{
    const QuoteCase& c = GetParam();
    bool ran = false;
    // printf repeats its format for each argument, so a name split in two would show: a b without
    // quotes prints [a] and [b] on separate lines.
    const std::string printed = runShell("printf \"[%s]\\n\" " + typedBytes(dropFileText(c.name, false, nullptr)), ran);
    EXPECT_EQ(printed, "[" + utf8(c.name) + "]\n");
    EXPECT_FALSE(ran);
}

TEST(DropFileText, SeveralFilesInARowAreSeveralWords)
{
    // The space that ends each text is what keeps neighbouring names apart; nothing is added
    // between them here.
    std::u16string line;
    for (const char16_t* name : {u"a b", u"$HOME", u"a'b"})
        line += dropFileText(name, false, nullptr);
    bool ran = false;
    EXPECT_EQ(runShell("printf \"[%s]\\n\" " + typedBytes(line), ran), "[a b]\n[$HOME]\n[a'b]\n");
    EXPECT_FALSE(ran);
}

TEST(DropFileText, SkipsEmptyAndOverlongNames)
{
    EXPECT_EQ(dropFileText(u"", false, nullptr), u"");
    EXPECT_EQ(dropFileText(k261, false, nullptr), u"");
    EXPECT_EQ(dropFileText(k260, false, nullptr), k260 + u" ");
}

TEST(DropFileText, PosixFormComesFromTheConverterAndIsQuotedByItsOwnContent)
{
    std::vector<std::u16string> asked;
    // Stands in for the real conversion: it turns D:\a into /drive/d/a and refuses a name without
    // a colon in second place. Setting bit 0x20 makes the ASCII drive letter lower case.
    const PosixNameConverter drive = [&](const std::u16string& in, std::u16string& out) {
        asked.push_back(in);
        if (in.size() < 3 || in[1] != u':')
            return false;
        out = u"/drive/";
        out.push_back(static_cast<char16_t>(in[0] | 0x20));
        for (size_t i = 2; i < in.size(); ++i)
            out.push_back(in[i] == u'\\' ? u'/' : in[i]);
        return true;
    };
    // The backslashes alone force quotes in Windows form; the POSIX form has none.
    EXPECT_EQ(dropFileText(u"D:\\work\\a.txt", false, drive), u"'D:\\work\\a.txt' ");
    // With the Windows form wanted, the converter must not be called even though one is given.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(dropFileText(u"D:\\work\\a.txt", true, drive), u"/drive/d/work/a.txt ");
    EXPECT_EQ(dropFileText(u"D:\\My Files\\a.txt", true, drive), u"'/drive/d/My Files/a.txt' ");
    // A refused conversion, like a missing converter below, yields no text; the Windows form is
    // not typed instead.
    EXPECT_EQ(dropFileText(u"no drive", true, drive), u"");
    EXPECT_EQ(dropFileText(u"D:\\a", true, nullptr), u"");
}

TEST(DropFileText, SkipsAPosixFormBeyondTheLimit)
{
    const PosixNameConverter longer = [](const std::u16string& in, std::u16string& out) {
        out = u"/prefix" + in;
        return true;
    };
    const std::u16string fits = u"/" + std::u16string(252, u'a'); // 7 + 253 = 260 units
    EXPECT_EQ(dropFileText(fits, true, longer), u"/prefix" + fits + u" ");
    // The name has only 254 units, but its converted form has 261: the limit applies to the result
    // as well.
    EXPECT_EQ(dropFileText(fits + u"a", true, longer), u"");
}

TEST(DropFileText, RightButtonSwapsTheOptionsForm)
{
    // The POSIX form is wanted exactly when the two flags differ.
    EXPECT_FALSE(dropWantsPosixPath(false, false));
    EXPECT_TRUE(dropWantsPosixPath(true, false));
    EXPECT_TRUE(dropWantsPosixPath(false, true));
    EXPECT_FALSE(dropWantsPosixPath(true, true));
}

} // namespace
} // namespace vorn
