// OSC 52: programs set the system clipboard with base64 text in the session's output encoding,
// and, when the user allows it, read it back.

#include "core/decoding.h"
#include "core/parser.h"

namespace vorn {

namespace {

// Accepts up to sixteen printable ASCII units, and an empty target too. The target is later copied
// into the escape sequence that queueClipboardAnswer builds, so a control unit let through here
// would break up that reply.
bool validTarget(const std::u16string& target)
{
    if (target.size() > kMaxClipboardTarget)
        return false;
    for (char16_t u : target)
        if (u < 0x21 || u > 0x7E || u == ';')
            return false;
    return true;
}

} // namespace

void finishClipboardData(Terminal& t)
{
    Base64Decoder& d = t.clipboardDecoder;
    // When the decoder reports failure or holds no bytes, clipboardText keeps its earlier value
    // and no notification is raised.
    if (t.allowClipboardWrite && d.finish() && !d.bytes().empty()) {
        decodeText(t.outputEncoding, reinterpret_cast<const unsigned char*>(d.bytes().data()), d.bytes().size(),
                   t.clipboardText);
        if (!t.clipboardText.empty())
            t.notifyBits |= NOTIFY_CLIPBOARD;
    }
    d.reset(0);
}

void clipboardCommand(Terminal& t, const std::u16string& text)
{
    const size_t semicolon = text.find(u';');
    if (semicolon == std::u16string::npos)
        return;
    const std::u16string target = text.substr(0, semicolon);
    if (!validTarget(target))
        return;
    // May equal text.size() when nothing follows the semicolon; the size difference below is then
    // 0, not a wrapped value.
    const size_t data = semicolon + 1;
    if (text.size() - data == 1 && text[data] == u'?') {
        if (!t.allowClipboardRead)
            return;
        // Kept for queueClipboardAnswer, which runs later. Narrowing each unit to char loses
        // nothing, as validTarget admitted only ASCII.
        t.clipboardTarget.assign(target.begin(), target.end());
        t.notifyBits |= NOTIFY_CLIPBOARD_READ;
        return;
    }
    t.clipboardDecoder.reset(t.allowClipboardWrite ? kMaxClipboardBytes : 0);
    for (size_t i = data; i < text.size(); ++i)
        t.clipboardDecoder.feed(text[i]);
    finishClipboardData(t);
}

void queueClipboardAnswer(Terminal& t, const std::u16string& text)
{
    if (t.writeQueue.replyBytes() >= kReplyBacklog)
        return;
    ByteQueue encoded;
    for (char16_t u : text) {
        encodeChar(u, t.outputEncoding, encoded);
        // Tested after each unit, so the buffer passes the limit by no more than one encoded
        // character.
        if (encoded.size() > kMaxClipboardBytes) {
            encoded.clear(); // too much to answer with: an empty answer
            break;
        }
    }
    std::string reply = "\x1b]52;" + (t.clipboardTarget.empty() ? std::string("c") : t.clipboardTarget) + ";";
    appendBase64(encoded.data(), encoded.size(), reply);
    reply += "\x1b\\";
    // Taken before the append, so that the mark starts at the first byte of this reply and not at
    // input queued earlier.
    const size_t begin = t.writeQueue.size();
    t.writeQueue.append(reinterpret_cast<const unsigned char*>(reply.data()), reply.size());
    t.writeQueue.markReply(begin);
}

} // namespace vorn
