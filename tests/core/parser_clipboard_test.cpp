// OSC 52: the clipboard set and read by programs, with base64 text in the output encoding.

#include <gtest/gtest.h>

#include <string>

#include "core/base64.h"
#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// Widens each byte to one UTF-16 unit without decoding it. Going through unsigned char matters for
// bytes from 0x80 up: "\x9c" must become U+009C, and a signed char would give 0xFF9C instead.
std::u16string ascii(const std::string& s)
{
    std::u16string units;
    for (unsigned char c : s)
        units.push_back(c);
    return units;
}

std::string base64(const std::string& bytes)
{
    std::string out;
    appendBase64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    return out;
}

// One input for the decoder. The expected bytes are compared only when valid is true, so a refused
// text leaves them empty.
struct Base64Case {
    const char* text;
    bool valid;
    std::string bytes;
};

TEST(Base64, DecodesAndRefuses)
{
    // Padding may be left out, but when present it has to fit: "aGVs=" pads a group that is
    // already full, and "aGVsb" leaves a single digit, whose 6 bits cannot make a byte. "+/+/" is
    // 62, 63, 62, 63, which joins into fb ff bf.
    const Base64Case cases[] = {
        {"", true, ""},
        {"aGVsbG8=", true, "hello"},
        {"aGVsbG8", true, "hello"},
        {"aGVsbA==", true, "hell"},
        {"aGVsbA", true, "hell"},
        {"aGVs", true, "hel"},
        {"+/+/", true, "\xfb\xff\xbf"},
        {"aGVsbG8=x", false, ""},
        {"aGVsb", false, ""},
        {"aGVs=", false, ""},
        {"aGVsbG8===", false, ""},
        {"aG Vs", false, ""},
        {"aGV*", false, ""},
        {"=aGV", false, ""},
    };
    for (const Base64Case& c : cases) {
        Base64Decoder d(100);
        for (const char* p = c.text; *p; ++p)
            d.feed(char16_t(*p));
        EXPECT_EQ(d.finish(), c.valid) << c.text;
        if (c.valid)
            EXPECT_EQ(d.bytes(), c.bytes) << c.text;
    }
    // The length is given explicitly because the first byte is NUL and would otherwise end the
    // string. The prefixes of 0 to 10 bytes cover every remainder modulo 3, so endings with no,
    // one and two padding signs are all decoded.
    const std::string all = std::string("\0\x01\x7f\x80\xfe\xff", 6) + "vorn";
    for (size_t n = 0; n <= all.size(); ++n) {
        Base64Decoder d(100);
        for (char c : base64(all.substr(0, n)))
            d.feed(char16_t(c));
        ASSERT_TRUE(d.finish());
        EXPECT_EQ(d.bytes(), all.substr(0, n));
    }
}

TEST(Base64, BeyondTheLimitNothingIsKept)
{
    // The limit counts decoded bytes and is inclusive: six bytes pass with a limit of 6. After
    // reset(5) the same decoder refuses the same six bytes, so reset both clears the earlier
    // result and sets a new limit.
    Base64Decoder d(6);
    for (char c : base64("abcdef"))
        d.feed(char16_t(c));
    EXPECT_TRUE(d.finish());
    d.reset(5);
    for (char c : base64("abcdef"))
        d.feed(char16_t(c));
    EXPECT_FALSE(d.finish());
    EXPECT_LT(d.held(), 64u);
}

TEST(Clipboard, SetInTheOutputEncoding)
{
    ParserTest p;
    p.t.outputEncoding = 4;
    // The base64 carries bytes, which are then decoded by outputEncoding. With 4 they are read as
    // UTF-8, so e6 97 a5 becomes U+65E5.
    p.feed(ascii("\033]52;c;" + base64("vorn \xe6\x97\xa5\xe6\x9c\xac") + "\a"));
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_CLIPBOARD);
    EXPECT_EQ(p.t.clipboardText, u"vorn \u65e5\u672c");
    ParserTest sjis;
    sjis.t.outputEncoding = 1;
    sjis.feed(ascii("\033]52;;" + base64("\x93\xfa\x96\x7b") + "\033\\"));
    EXPECT_EQ(sjis.t.clipboardText, u"\u65e5\u672c");
    EXPECT_EQ(sjis.row(0), u"");
}

TEST(Clipboard, EveryTargetAndTerminator)
{
    for (const char* target : {"c", "p", "q", "s", "0", "7", "", "cs"}) {
        ParserTest p;
        p.t.outputEncoding = 4;
        // Ends in the single unit U+009C, the third terminator beside BEL and ESC \. An empty
        // target, an unusual one and several letters at once all set the same text.
        p.feed(ascii(std::string("\033]52;") + target + ";" + base64("x") + "\x9c"));
        EXPECT_EQ(p.t.clipboardText, u"x") << target;
    }
}

TEST(Clipboard, InvalidOrEmptyChangesNothing)
{
    // One payload for each kind of refusal: data after padding, a lone digit, foreign characters,
    // no data at all, and a tab inside the text. The "ok" behind the terminator shows that the
    // refused sequence is still consumed to its end.
    for (const char* data : {"aGVsbG8=x", "a", "!!!!", "", "aG\tVs"}) {
        ParserTest p;
        p.feed(ascii(std::string("\033]52;c;") + data + "\a" + "ok"));
        EXPECT_FALSE(p.t.notifyBits & NOTIFY_CLIPBOARD) << data;
        EXPECT_EQ(p.t.clipboardText, u"") << data;
        EXPECT_EQ(p.row(0), u"ok");
    }
}

TEST(Clipboard, WritingSwitchedOff)
{
    ParserTest p;
    p.t.allowClipboardWrite = false;
    p.feed(ascii("\033]52;c;" + base64("x") + "\a"));
    EXPECT_FALSE(p.t.notifyBits & NOTIFY_CLIPBOARD);
    // 10000 bytes make 13336 base64 characters, so a long payload is covered as well as a short
    // one while writing is off.
    p.feed(ascii("\033]52;c;" + base64(std::string(10000, 'x')) + "\a"));
    EXPECT_FALSE(p.t.notifyBits & NOTIFY_CLIPBOARD);
}

// A large text arrives in batches; it is decoded as it comes.
void feedInBatches(ParserTest& p, const std::string& sequence, size_t batch, size_t& mostQueued, size_t& mostHeld)
{
    // Both peaks are taken after each batch, when the parser has used what it can, so they show
    // what is kept between batches and not what a single feed needs for a moment.
    mostQueued = mostHeld = 0;
    for (size_t at = 0; at < sequence.size(); at += batch) {
        p.feed(ascii(sequence.substr(at, batch)));
        mostQueued = std::max(mostQueued, p.t.decodedQueue.size());
        mostHeld = std::max(mostHeld, p.t.clipboardDecoder.held());
        // Nothing after this batch is fed once the clipboard is set. A check on text behind the
        // terminator therefore needs that text to lie in the same batch as the terminator.
        if (p.t.notifyBits & NOTIFY_CLIPBOARD)
            break;
    }
}

TEST(Clipboard, ALargeTextIsDecodedAsItArrives)
{
    ParserTest p;
    p.t.outputEncoding = 4;
    std::string text;
    // Stops once the text is within 100 bytes of the limit. Each line is far shorter than 100
    // bytes, so the last one added cannot push the text past it.
    for (int i = 0; text.size() < kMaxClipboardBytes - 100; ++i)
        text += "line " + std::to_string(i) + "\n";
    size_t queued, held;
    feedInBatches(p, "\033]52;c;" + base64(text) + "\033\\after", 4000, queued, held);
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_CLIPBOARD);
    // The text is plain ASCII, so UTF-16 units and bytes can be compared one to one.
    EXPECT_EQ(p.t.clipboardText.size(), text.size());
    EXPECT_EQ(p.t.clipboardText.substr(0, 14), u"line 0\nline 1\n");
    // The queue may hold one pending item and one batch at most. A parser that kept the whole
    // sequence until its terminator would exceed this.
    EXPECT_LE(queued, kMaxPendingItem + 4000);
    EXPECT_EQ(p.row(0), u"after");
}

TEST(Clipboard, OversizedIsIgnoredWholeWithBoundedMemory)
{
    ParserTest p;
    p.t.outputEncoding = 4;
    // One byte too many is enough to have the whole text ignored; it is not cut to the limit.
    const std::string text(kMaxClipboardBytes + 1, 'x');
    size_t queued, held;
    feedInBatches(p, "\033]52;c;" + base64(text) + "\aafter", 4000, queued, held);
    EXPECT_FALSE(p.t.notifyBits & NOTIFY_CLIPBOARD);
    EXPECT_EQ(p.t.clipboardText, u"");
    EXPECT_LE(queued, kMaxPendingItem + 4000);
    EXPECT_LE(held, 2 * kMaxClipboardBytes);
    // The decoder must also have let go of its buffer by the end, not just stayed under the peak
    // allowed above.
    EXPECT_LT(p.t.clipboardDecoder.held(), 64u);
    EXPECT_EQ(p.row(0), u"after");
    // The parser has to be back in normal reading, otherwise later output would still be skipped.
    EXPECT_EQ(p.t.discard, ParserDiscard::none);
}

TEST(Clipboard, ReadIsRefusedUnlessAllowed)
{
    ParserTest p;
    p.feed(u"\033]52;c;?\a");
    // Reading is off by default, and the refusal is silent: no notification and no reply for the
    // program.
    EXPECT_FALSE(p.t.notifyBits & NOTIFY_CLIPBOARD_READ);
    EXPECT_EQ(p.replies(), "");
    p.t.allowClipboardRead = true;
    p.feed(u"\033]52;p;?\033\\");
    // The parser does not answer by itself. It raises the notification and remembers the target,
    // and queueClipboardAnswer later builds the reply from that stored target.
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_CLIPBOARD_READ);
    EXPECT_EQ(p.t.clipboardTarget, "p");
    // The window answers with the clipboard's text.
    p.t.outputEncoding = 4;
    queueClipboardAnswer(p.t, u"vorn \u65e5");
    EXPECT_EQ(p.replies(), "\033]52;p;" + base64("vorn \xe6\x97\xa5") + "\033\\");
}

TEST(Clipboard, TheAnswerIsBoundedLikeEveryReply)
{
    ParserTest p;
    p.t.allowClipboardRead = true;
    p.feed(u"\033]52;c;?\a");
    queueClipboardAnswer(p.t, std::u16string(300, u'a'));
    queueClipboardAnswer(p.t, u"b");
    EXPECT_EQ(p.replies(), "\033]52;c;" + base64(std::string(300, 'a')) + "\033\\");
}

} // namespace
} // namespace vorn::test
