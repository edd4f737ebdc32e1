#include "session/tty.h"

#include "core/decoding.h"
#include "core/parser.h"
#include "platform/keyboard.h"
#include "platform/virtualkeys.h"
#include "session/keyprotocol.h"

#include <cstdarg>

namespace vorn {

namespace {

// Keys sent as ESC [ number final.
int keyNumber(unsigned vk)
{
    switch (vk) {
    case kVkHome:
        return 1;
    case kVkInsert:
        return 2;
    case kVkDelete:
        return 3;
    case kVkEnd:
        return 4;
    case kVkPrior:
        return 5;
    case kVkNext:
        return 6;
    default:
        break;
    }
    // F1..F24, numbered as the VT220 does, with gaps at 16, 22, 27 and 30.
    static const unsigned char kFunction[24] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24,
                                                25, 26, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38};
    if (vk >= kVkF1 && vk <= kVkF24)
        return kFunction[vk - kVkF1];
    return 0;
}

// Cursor keys: the letter of their sequence.
char cursorLetter(unsigned vk)
{
    switch (vk) {
    case kVkUp:
        return 'A';
    case kVkDown:
        return 'B';
    case kVkRight:
        return 'C';
    case kVkLeft:
        return 'D';
    default:
        return 0;
    }
}

// What Ctrl makes of the character c, as a terminal keyboard does.
unsigned char withCtrl(unsigned char c)
{
    if (c >= '3' && c <= '7')
        return static_cast<unsigned char>(c - 24);
    if (c == '2' || c == ' ')
        return 0;
    if (c == '8' || c == '?')
        return 0x7F;
    if (c == '-' || c == '/')
        return 0x1F;
    if (c >= 0x40)
        return static_cast<unsigned char>(c & 0x1F);
    return c;
}

} // namespace

// Text as typed: CR LF and LF both go as CR (lone CRs are dropped); without escapes, ESC is
// dropped too, so pasted text cannot end a bracketed paste early. A surrogate pair is one
// character; a surrogate without its partner is dropped.
void Tty::queueText(const char16_t* text, bool withoutEscapes)
{
    for (; *text; ++text) {
        uint32_t u = *text;
        if (u == 13 || (withoutEscapes && u == 27))
            continue;
        if (u >= 0xD800 && u <= 0xDFFF) {
            if (u <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (text[1] - 0xDC00u);
                ++text;
            } else {
                continue;
            }
        }
        encodeChar(u == 10 ? 13 : u, outputEncoding, writeQueue);
    }
}

void Tty::putChar(uint32_t u)
{
    if (u >= 0xD800 && u <= 0xDBFF) {
        highSurrogate_ = char16_t(u); // its partner comes next
        return;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) {
        if (!highSurrogate_)
            return;
        u = 0x10000 + ((highSurrogate_ - 0xD800u) << 10) + (u - 0xDC00);
    }
    highSurrogate_ = 0;
    encodeChar(u, outputEncoding, writeQueue);
    wakeReader();
}

void Tty::putText(const char16_t* text)
{
    if (!text)
        return;
    queueText(text, false);
    wakeReader();
}

void Tty::putPaste(const char16_t* text)
{
    if (!text || !*text)
        return;
    if (!(modes & MODE_BRACKETED_PASTE)) {
        putText(text);
        return;
    }
    sendFormatted("\x1b[200~");
    queueText(text, true);
    sendFormatted("\x1b[201~");
}

void Tty::sendFocus(bool gained)
{
    if (modes & MODE_FOCUS_EVENTS)
        sendFormatted(gained ? "\x1b[I" : "\x1b[O");
}

void Tty::answerClipboard(const std::u16string& text)
{
    queueClipboardAnswer(*this, text);
    wakeReader();
}

// Typed bytes: always queued, unlike the parser's replies (queueReply), which share the
// formatting but may be dropped.
void Tty::sendFormatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    encodeFormatted(writeQueue, outputEncoding, format, args);
    va_end(args);
    wakeReader();
}

bool Tty::scrollToBottom()
{
    Screen& s = *currentScreen;
    return s.setViewTop(s.bottomTop());
}

uint8_t Tty::sendKey(unsigned vk, unsigned modifiers)
{
    bool shift = modifiers & kModifierShift;
    bool ctrl = modifiers & kModifierCtrl;
    bool alt = modifiers & kModifierAlt;
    bool caps = modifiers & kModifierCapsLock;

    if (const uint8_t flags = keyFlagsInForce(); flags || modifyOtherKeys) {
        std::string sequence;
        if (protocolKey(vk, modifiers, flags, modifyOtherKeys, sequence)) {
            writeQueue.append(reinterpret_cast<const unsigned char*>(sequence.data()), sequence.size());
            wakeReader();
            if ((modes & MODE_SCROLL_ON_KEYPRESS) && scrollToBottom())
                return NOTIFY_REDRAW;
            return 0;
        }
    }
    if (shift && vk >= kVkF1 && vk <= kVkF10) {
        vk += 10;
        shift = false;
    }
    if (vk == kVkBack) {
        if (alt)
            putChar(27);
        bool del = ((modes & MODE_BS_AS_DEL) != 0) != ctrl;
        putChar(del ? 0x7F : 0x08);
        return 0;
    }
    if ((vk >= kVkShift && vk <= kVkMenu) || (vk >= kVkLShift && vk <= kVkRMenu))
        return 0;
    if (int number = keyNumber(vk)) {
        if (alt)
            putChar(27);
        sendFormatted("\x1b[%d%c", number, !shift ? '~' : !ctrl ? '$' : '@');
        return 0;
    }
    if (char letter = cursorLetter(vk)) {
        if (alt)
            putChar(27);
        char lower = static_cast<char>(letter + 0x20);
        if (shift)
            sendFormatted("\x1b%c%c", '[', lower);
        else if (ctrl)
            sendFormatted("\x1bO%c", lower);
        else
            sendFormatted("\x1b%c%c", (modes & MODE_APP_CURSOR) ? 'O' : '[', letter);
        return 0;
    }

    unsigned char c = 0;
    if (!translateKey(vk, shift, caps, c))
        return 0;
    if (ctrl)
        c = withCtrl(c);
    if (alt)
        putChar(27);
    putChar(c);
    if ((modes & MODE_SCROLL_ON_KEYPRESS) && scrollToBottom())
        return NOTIFY_REDRAW;
    return 0;
}

uint8_t Tty::typeChar(uint32_t u)
{
    putChar(u);
    if ((modes & MODE_SCROLL_ON_KEYPRESS) && scrollToBottom())
        return NOTIFY_REDRAW;
    return 0;
}

bool Tty::sendMouseReport(int button, int column, int row, bool pressed, unsigned modifiers)
{
    if (!(modes & (MODE_MOUSE_X10 | MODE_MOUSE)))
        return false;
    const Screen& s = *currentScreen;
    if (column < 0 || row < 0 || static_cast<unsigned>(column) >= s.pageW || static_cast<unsigned>(row) >= s.pageH)
        return true;
    // The SGR form names the released button; the older one can only say that one was released.
    const bool sgr = modes & MODE_MOUSE_SGR;
    int code = pressed || sgr ? button : 3;
    if (modifiers & kModifierShift)
        code += 4;
    if (modifiers & kModifierAlt)
        code += 8;
    if (modifiers & kModifierCtrl)
        code += 16;
    if (sgr) {
        sendFormatted("\x1b[<%d;%d;%d%c", code, column + 1, row + 1, pressed ? 'M' : 'm');
        return true;
    }
    // One byte per coordinate: from cell 222 on, the byte would wrap to a small value (or NUL) and
    // name a wrong cell, so it stays at 255.
    int x = column < 222 ? column + 33 : 255;
    int y = row < 222 ? row + 33 : 255;
    if (outputEncoding == ENC_UTF8) {
        sendFormatted("\x1b[M%c%c%c", code + 32, x, y);
        return true;
    }
    // Shift_JIS and EUC-JP give some code units from 0x80 up two bytes, which would lengthen the
    // report: there each coordinate goes out as its own byte.
    sendFormatted("\x1b[M%c", code + 32);
    const unsigned char xy[2] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
    writeQueue.append(xy, 2);
    return true;
}

} // namespace vorn
