#include "session/configure.h"

#include <algorithm>
#include <utility>

#include "core/decoding.h"

namespace vorn {

uint8_t outputEncodingOf(uint8_t encodings)
{
    return (encodings & ENC_SJIS) ? ENC_SJIS : (encodings & ENC_EUCJP) ? ENC_EUCJP : ENC_UTF8;
}

void configureTty(Tty& tty, const Options& options)
{
    LockGuard guard(tty.lock);
    tty.primaryScreen.saveLines = static_cast<uint32_t>(std::max(options.saveLines, 0));
    tty.primaryScreen.applySaveLines();
    const uint8_t encoding = outputEncodingOf(options.multichar_encoding);
    tty.outputEncoding = encoding;
    tty.inputEncodings = static_cast<uint8_t>(encoding | options.multichar_mixdisp);
    tty.cjkWidth = options.cjkWidth != 0;
    tty.useBell = options.useBell != 0;
    tty.allowClipboardRead = options.allowClipboardRead != 0;
    tty.allowClipboardWrite = options.allowClipboardWrite != 0;
    // The resource file and the command line give UTF-8.
    decodeText(ENC_UTF8, reinterpret_cast<const unsigned char*>(options.answerbackString.data()),
               options.answerbackString.size(), tty.answerback);
    const std::pair<uint8_t, uint32_t> switches[] = {
        {options.scrollTtyOutput, MODE_SCROLL_ON_OUTPUT},
        {options.scrollTtyKeypress, MODE_SCROLL_ON_KEYPRESS},
        {options.bsAsDel, MODE_BS_AS_DEL},
    };
    for (const auto& [on, bit] : switches)
        tty.setMode(on ? 'h' : 'l', bit);
    // Sized before the shell starts: the reader hands the size to the pseudo-terminal in its
    // first cycle, so the shell never sees the one-cell screen of a new session.
    tty.resizeScreens(options.geometry.columns, options.geometry.rows);
}

} // namespace vorn
