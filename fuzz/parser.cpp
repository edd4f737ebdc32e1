// Arbitrary shell output, cut into arbitrary batches, through decoder choice, decoding and the
// parser into a session's terminal state; the screen invariants are checked after every batch.
//
// Input: byte 0 chooses the input encodings, the output encoding, the ambiguous width, the
// scrollback and whether clipboard reads and the answerback are on;
// bytes 1 and 2 the page size; then chunks of one length byte and that many output bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/decoding.h"
#include "core/parser.h"
#include "core/screen_check.h"
#include "core/terminal.h"
#include "core/urlscan.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    vorn::Terminal t;
    uint8_t choice = data[0];
    t.inputEncodings = uint8_t(choice & 7);
    static const uint8_t outputs[] = {vorn::ENC_SJIS, vorn::ENC_EUCJP, vorn::ENC_UTF8, vorn::ENC_UTF8};
    t.outputEncoding = outputs[(choice >> 3) & 3];
    t.cjkWidth = choice & 0x20;
    t.primaryScreen.saveLines = (choice & 0x40) ? 5 : 0;
    // The switches that open the answering paths: OSC 52 reads and the ENQ answerback.
    t.allowClipboardRead = choice & 0x80;
    if (choice & 0x80)
        t.answerback = u"vorn answerback";
    uint32_t w = 1 + data[1] % 100, h = 1 + data[2] % 40;
    t.resizeScreens(w, h);
    vorn::ByteQueue raw;
    for (size_t at = 3; at < size;) {
        size_t n = data[at++];
        if (n > size - at)
            n = size - at;
        raw.append(data + at, n);
        at += n;
        t.feedBytes(raw);
        check(t.decodedQueue.size() <= vorn::kMaxPendingItem);
        check(t.currentScreen == (t.modes & vorn::MODE_ALTERNATE ? &t.alternateScreen : &t.primaryScreen));
        check(vorn::checkScreen(t.primaryScreen));
        check(vorn::checkScreen(t.alternateScreen));
        check(t.clipboardDecoder.held() <= vorn::kMaxClipboardBytes + 64);
        // What a Ctrl + click at a cell would open, with the chunk's length as the place.
        std::u16string uri;
        const vorn::Screen& s = *t.currentScreen;
        if (vorn::uriAtCell(s, t.links, uint32_t(n % (s.pageW + 2)), uint32_t(n / 7 % (s.pageH + 2)), uri))
            check(!uri.empty() && uri.size() <= 4 * vorn::LinkTable::kMaxUri + 64 * s.pageW);
        if (t.notifyBits & vorn::NOTIFY_CLIPBOARD_READ)
            vorn::queueClipboardAnswer(t, u"clip");
        t.writeQueue.clear();
        // The window takes what OSC 52 set, as it does on NOTIFY_CLIPBOARD.
        if (t.notifyBits & vorn::NOTIFY_CLIPBOARD)
            t.clipboardText.clear();
    }
    return 0;
}
