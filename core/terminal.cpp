/*
 * Switches modes and resets a session's emulation state. The mode word and currentScreen are
 * linked, so both setMode and resetTty update the pointer along with MODE_ALTERNATE.
 */
#include "core/terminal.h"

namespace vorn {

Terminal::Terminal()
{
    // Both sets start equal, so a full reset before any setColours call restores this palette.
    buildPalette(colours);
    defaultColours = colours;
}

void Terminal::setMode(char op, uint32_t bits)
{
    bool wasSet = (modes & bits) != 0;
    switch (op) {
    case 'h':
    case 's':
        modes |= bits;
        break;
    case 'l':
    case 'r':
        modes &= ~bits;
        break;
    case 't':
        if (wasSet)
            modes &= ~bits;
        else
            modes |= bits;
        break;
    default:
        return;
    }
    if (bits == MODE_ALTERNATE && wasSet != ((modes & bits) != 0))
        currentScreen = (modes & MODE_ALTERNATE) ? &alternateScreen : &primaryScreen;
}

// 0x100, 0x400, 0x2000 and 0x4000 make 0x6500; ~(0x10000 - 1) adds 0xFFFF0000.
static_assert(kResetKeptModes == 0xFFFF6500u, "the modes a reset keeps");

void Terminal::resetTty(bool full, bool clearQueues)
{
    if (clearQueues) {
        decodedQueue.clear();
        writeQueue.clear();
        // Whatever an overlong sequence was skipping went with the queue.
        discard = ParserDiscard::none;
        discardAfterEsc = false;
        clipboardDecoder.reset(0);
    }
    if (modes & MODE_ALTERNATE)
        currentScreen = &primaryScreen;
    // The cursor bit is set before masking, so a hidden cursor reappears: 0x10 (alternate screen,
    // cursor hidden) becomes 0x400.
    modes = ((modes & ~MODE_STORED3) | MODE_CURSOR_VISIBLE) & kResetKeptModes & ~kResetClearedModes;
    designatedSet = 0;
    cursorShape = CursorShape::block;
    keyFlags[0].clear();
    keyFlags[1].clear();
    modifyOtherKeys = 0;
    alternateScreen.resetScreen(full);
    primaryScreen.resetScreen(full);
    currentScreen = &primaryScreen;
    // A partial reset leaves the colours as the program last set them.
    if (full)
        colours = defaultColours;
}

void Terminal::resizeScreens(uint32_t columns, uint32_t rows)
{
    primaryScreen.resize(columns, rows);
    alternateScreen.resize(columns, rows);
}

} // namespace vorn
