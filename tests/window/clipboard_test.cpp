/*
 * Checks copying to and pasting from the clipboard without touching the system's own.
 * placeClipboardText and readClipboardText run on a FakeClipboard whose failure flags the test
 * sets beforehand; the fake logs the calls, and the test compares the joined log with the expected
 * sequence. Ownership shows in the map of live blocks: a block leaves it when it is released or
 * when setText takes it, so one still there after a copy has leaked. The paste tests add a Collect
 * reader that writes into the same log, which places the hand-over between the other calls.
 */
#include "window/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vorn {
namespace {

// A clipboard whose every call can be made to fail. It logs the calls in order and keeps the
// blocks it handed out, so that a test sees which were freed and which the clipboard took.
class FakeClipboard final : public ClipboardCalls {
public:
    bool failAllocate = false;
    bool failLock = false;
    // Counted down by open: 1 lets the second attempt succeed, 2 makes both attempts fail.
    int openFailures = 0; // how many opens fail before one succeeds
    bool failEmpty = false;
    bool failSet = false;
    bool holdsText = true;
    bool failGet = false;
    // The address of this vector serves as the block handle that getText returns; lock and size
    // recognise it by that address, and it is not entered in live.
    std::vector<unsigned char> clipboardData; // the text block a paste reads

    std::vector<std::string> log;
    // The key is a one-byte allocation that serves only as a unique handle. The contents sit in
    // the vector, so code that wrote through the handle without locking it would not reach them.
    std::map<void*, std::vector<unsigned char>> live; // allocated, neither freed nor owned
    void* owned = nullptr;                            // the block handed to the clipboard
    std::u16string ownedText;

    ~FakeClipboard()
    {
        for (auto& entry : live)
            delete static_cast<char*>(entry.first);
    }

    void* allocate(size_t bytes) override
    {
        log.push_back("allocate " + std::to_string(bytes));
        if (failAllocate)
            return nullptr;
        void* block = new char;
        // The 0xAA fill stands for uninitialised memory: a terminator the copy forgot to write
        // shows up as 0xAA bytes instead of passing as zero.
        live[block].assign(bytes, 0xAA);
        return block;
    }
    void* lock(void* block) override
    {
        log.push_back("lock");
        if (failLock)
            return nullptr;
        if (block == &clipboardData)
            return clipboardData.data();
        // at() throws for a block that was released or handed over, so locking one of those fails
        // the test.
        return live.at(block).data();
    }
    void unlock(void*) override { log.push_back("unlock"); }
    // Not logged, so the expected call sequences say nothing about when or how often the size is
    // asked for.
    size_t size(void* block) override { return block == &clipboardData ? clipboardData.size() : live.at(block).size(); }
    void release(void* block) override
    {
        log.push_back("release");
        // A failed ASSERT returns from release at once, so a second free is reported and the
        // delete below is not reached.
        ASSERT_EQ(live.count(block), 1u) << "a block freed twice or never allocated";
        delete static_cast<char*>(block);
        live.erase(block);
    }
    bool open() override
    {
        log.push_back("open");
        if (openFailures > 0) {
            --openFailures;
            return false;
        }
        return true;
    }
    void close() override { log.push_back("close"); }
    // Only logs the wait, so the retry tests take no real time.
    void pause(unsigned milliseconds) override { log.push_back("pause " + std::to_string(milliseconds)); }
    bool empty() override
    {
        log.push_back("empty");
        return !failEmpty;
    }
    bool hasText() override
    {
        log.push_back("hasText");
        return holdsText;
    }
    void* getText() override
    {
        log.push_back("getText");
        return failGet ? nullptr : &clipboardData;
    }
    bool setText(void* block) override
    {
        log.push_back("setText");
        // A refused block stays in live: ownership has not passed, and the caller still has to
        // release it.
        if (failSet)
            return false;
        const auto& bytes = live.at(block);
        // The text has to be read out here, because the block's bytes go away with the erase
        // below.
        ownedText = boundedClipboardText(bytes.data(), bytes.size());
        // Reading the last two bytes needs a block of at least one unit; an empty text does not
        // get this far, since the copy stops before allocating.
        EXPECT_EQ(bytes[bytes.size() - 2] | bytes[bytes.size() - 1], 0) << "the block ends in a NUL";
        delete static_cast<char*>(block);
        live.erase(block);
        // The handle is already deleted, so this pointer may only be compared with null.
        owned = block;
        return true;
    }

    std::string calls() const
    {
        std::string out;
        for (const auto& c : log)
            out += (out.empty() ? "" : ", ") + c;
        return out;
    }
};

class Collect final : public ClipboardReader {
public:
    explicit Collect(FakeClipboard& clipboard) : clipboard_(clipboard) {}
    void take(const std::u16string& text) override
    {
        texts.push_back(text);
        // Logging into the clipboard's own log is what shows that the text arrives after the lock
        // and before the unlock.
        clipboard_.log.push_back("take");
    }
    std::vector<std::u16string> texts;

private:
    FakeClipboard& clipboard_;
};

TEST(ClipboardCopy, PlacesTheUnitsAndANulAndHandsTheBlockOver)
{
    FakeClipboard c;
    EXPECT_TRUE(placeClipboardText(c, u"ab\r\ncd"));
    // 14 bytes are the 6 units of the text at 2 bytes each, plus 2 for the NUL. The block is
    // filled and unlocked before the clipboard is opened, and there is no release after setText
    // because the clipboard owns the block by then.
    EXPECT_EQ(c.calls(), "allocate 14, lock, unlock, open, empty, setText, close");
    EXPECT_EQ(c.ownedText, u"ab\r\ncd");
    EXPECT_TRUE(c.live.empty());
}

TEST(ClipboardCopy, AnEmptySelectionLeavesTheClipboardAlone)
{
    FakeClipboard c;
    EXPECT_FALSE(placeClipboardText(c, u""));
    EXPECT_EQ(c.calls(), "");
}

TEST(ClipboardCopy, ABusyClipboardIsTriedOnceMoreAfterTenMilliseconds)
{
    FakeClipboard c;
    c.openFailures = 1;
    EXPECT_TRUE(placeClipboardText(c, u"x"));
    EXPECT_EQ(c.calls(), "allocate 4, lock, unlock, open, pause 10, open, empty, setText, close");
    EXPECT_EQ(c.ownedText, u"x");
}

TEST(ClipboardCopy, EveryFailureFreesTheBlockAndLeavesTheClipboardClosed)
{
    // Each row breaks one step and lists the calls that may still follow. Close appears only where
    // an open succeeded, and release wherever a block was allocated, after the close if there is
    // one.
    const struct {
        const char* name;
        void (*arrange)(FakeClipboard&);
        const char* calls;
    } cases[] = {
        {"allocation", [](FakeClipboard& c) { c.failAllocate = true; }, "allocate 4"},
        {"lock", [](FakeClipboard& c) { c.failLock = true; }, "allocate 4, lock, release"},
        {"both opens", [](FakeClipboard& c) { c.openFailures = 2; },
         "allocate 4, lock, unlock, open, pause 10, open, release"},
        {"emptying", [](FakeClipboard& c) { c.failEmpty = true; },
         "allocate 4, lock, unlock, open, empty, close, release"},
        {"setting", [](FakeClipboard& c) { c.failSet = true; },
         "allocate 4, lock, unlock, open, empty, setText, close, release"},
    };
    for (const auto& k : cases) {
        FakeClipboard c;
        k.arrange(c);
        EXPECT_FALSE(placeClipboardText(c, u"x")) << k.name;
        EXPECT_EQ(c.calls(), k.calls) << k.name;
        EXPECT_TRUE(c.live.empty()) << k.name << ": the block leaked";
        EXPECT_EQ(c.owned, nullptr) << k.name;
    }
}

std::vector<unsigned char> bytesOf(const std::u16string& text, bool withNul)
{
    // The vector starts zeroed, so the two extra bytes already form the NUL and the copy below
    // leaves them alone.
    std::vector<unsigned char> out(2 * text.size() + (withNul ? 2 : 0), 0);
    std::memcpy(out.data(), text.data(), 2 * text.size());
    return out;
}

TEST(ClipboardPaste, HandsTheTextOverWhileTheBlockIsLocked)
{
    FakeClipboard c;
    c.clipboardData = bytesOf(u"a\r\nb", true);
    Collect reader(c);
    EXPECT_TRUE(readClipboardText(c, reader));
    EXPECT_EQ(c.calls(), "hasText, open, getText, lock, take, unlock, close");
    ASSERT_EQ(reader.texts.size(), 1u);
    EXPECT_EQ(reader.texts[0], u"a\r\nb");
}

TEST(ClipboardPaste, FailuresReadNothingAndCloseWhatWasOpened)
{
    // The "busy once" row is the one that succeeds, thanks to the retry; the others stop at the
    // broken step. A failed lock is followed by close without unlock.
    const struct {
        const char* name;
        void (*arrange)(FakeClipboard&);
        const char* calls;
    } cases[] = {
        {"no text", [](FakeClipboard& c) { c.holdsText = false; }, "hasText"},
        {"busy once", [](FakeClipboard& c) { c.openFailures = 1; },
         "hasText, open, pause 10, open, getText, lock, take, unlock, close"},
        {"busy twice", [](FakeClipboard& c) { c.openFailures = 2; }, "hasText, open, pause 10, open"},
        {"no block", [](FakeClipboard& c) { c.failGet = true; }, "hasText, open, getText, close"},
        {"lock", [](FakeClipboard& c) { c.failLock = true; }, "hasText, open, getText, lock, close"},
    };
    for (const auto& k : cases) {
        FakeClipboard c;
        c.clipboardData = bytesOf(u"t", true);
        k.arrange(c);
        Collect reader(c);
        const bool read = readClipboardText(c, reader);
        EXPECT_EQ(c.calls(), k.calls) << k.name;
        // The return value has to agree with whether the reader was given a text, which covers the
        // successful row and the failing ones alike.
        EXPECT_EQ(read, !reader.texts.empty()) << k.name;
    }
}

TEST(ClipboardPaste, TextStopsAtTheNulOrAtTheBlocksEnd)
{
    // The second row passes the length 5 explicitly, since building the string from the literal
    // alone would stop at the embedded NUL and leave nothing behind it to ignore.
    const struct {
        std::vector<unsigned char> bytes;
        std::u16string text;
    } cases[] = {
        {bytesOf(u"abc", true), u"abc"},
        {bytesOf(std::u16string(u"ab\0cd", 5), true), u"ab"},
        {bytesOf(u"abc", false), u"abc"}, // no NUL: never read past the block
        {{'a', 0, 'b'}, u"a"},            // an odd size: the half unit is left out
        {{}, u""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(boundedClipboardText(k.bytes.data(), k.bytes.size()), k.text);
    EXPECT_EQ(boundedClipboardText(nullptr, 8), u"");
}

TEST(ClipboardPaste, AMegabyteTextArrivesWholeAndInOrder)
{
    std::u16string big;
    // Each line is 8 units, so the loop ends after 131072 lines at exactly 1048576 units. The
    // changing digit makes lost or swapped lines visible.
    for (int i = 0; big.size() < (1u << 20); ++i)
        big += u"line " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"\r\n";
    FakeClipboard c;
    c.clipboardData = bytesOf(big, true);
    Collect reader(c);
    ASSERT_TRUE(readClipboardText(c, reader));
    ASSERT_EQ(reader.texts.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of a million units.
    EXPECT_TRUE(reader.texts[0] == big);
}

} // namespace
} // namespace vorn
