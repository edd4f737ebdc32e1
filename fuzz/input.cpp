// Arbitrary key presses, typed characters, mouse reports, focus reports and pastes on a session that is never
// started, mixed with shell output that sets the modes they depend on (application cursor and
// keypad, mouse tracking and its encodings, focus events, bracketed paste, VT52): every operation
// must queue bytes (or nothing) and leave the view inside the screen.

#include "session/tty.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vorn::Tty tty;
    vorn::LockGuard g(tty.lock);
    vorn::ByteQueue output;
    size_t i = 0;
    auto next = [&]() -> unsigned { return i < size ? data[i++] : 0; };
    while (i < size) {
        switch (next() % 8) {
        case 0: {
            unsigned vk = next();
            vk |= (next() & 1) << 8;
            tty.sendKey(vk, next());
            break;
        }
        case 1: {
            unsigned low = next();
            tty.typeChar(static_cast<char16_t>(low | next() << 8));
            break;
        }
        case 2: {
            std::u16string text;
            for (unsigned n = next() % 16; n > 0; --n) {
                unsigned low = next();
                text.push_back(static_cast<char16_t>(low | next() << 8));
            }
            if (next() & 1)
                tty.putPaste(text.c_str());
            else
                tty.putText(text.c_str());
            break;
        }
        case 3: {
            int button = static_cast<int>(next() % 3);
            int column = static_cast<int>(next()) - 16;
            column += static_cast<int>(next()) * 2;
            int row = static_cast<int>(next()) - 16;
            bool pressed = next() & 1;
            tty.sendMouseReport(button, column, row, pressed, next());
            tty.sendFocus(next() & 1);
            break;
        }
        case 4:
            tty.setMode('t', 1u << (next() % 20));
            break;
        case 5:
            tty.outputEncoding = static_cast<uint8_t>(1u << (next() % 3));
            break;
        case 6: {
            unsigned w = next() % 300 + 1;
            tty.currentScreen->resize(w, next() % 100 + 1);
            break;
        }
        case 7: { // shell output
            for (unsigned n = next() % 48; n > 0 && i < size; --n) {
                const uint8_t b = static_cast<uint8_t>(next());
                output.append(&b, 1);
            }
            tty.feedBytes(output);
            break;
        }
        }
        const vorn::Screen& s = *tty.currentScreen;
        if (s.pageTop + s.pageH > s.nbLines())
            std::abort();
        tty.writeQueue.clear();
    }
    return 0;
}
