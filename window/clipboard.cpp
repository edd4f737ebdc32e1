/*
 * Copies and pastes through ClipboardCalls, pairing each successful open with a close and each
 * lock with an unlock. A copy prepares its block before opening the clipboard, so the clipboard is
 * held only briefly.
 */
#include "window/clipboard.h"

#include <cstring>

namespace vorn {

bool openClipboardRetrying(ClipboardCalls& calls)
{
    if (calls.open())
        return true;
    calls.pause(kClipboardRetryMs);
    return calls.open();
}

bool placeClipboardText(ClipboardCalls& calls, const std::u16string& text)
{
    if (text.empty())
        return false;
    // Two bytes a unit plus the NUL: "ab" needs 6.
    const size_t bytes = 2 * text.size() + 2;
    void* block = calls.allocate(bytes);
    if (!block)
        return false;
    void* memory = calls.lock(block);
    if (!memory) {
        calls.release(block);
        return false;
    }
    std::memcpy(memory, text.data(), 2 * text.size());
    std::memset(static_cast<char*>(memory) + 2 * text.size(), 0, 2);
    calls.unlock(block);
    if (!openClipboardRetrying(calls)) {
        calls.release(block);
        return false;
    }
    // If emptying fails, setText is not tried and the block is still ours to release. After
    // success it belongs to the clipboard and must not be freed.
    const bool placed = calls.empty() && calls.setText(block);
    calls.close();
    if (!placed)
        calls.release(block);
    return placed;
}

bool readClipboardText(ClipboardCalls& calls, ClipboardReader& reader)
{
    if (!calls.hasText() || !openClipboardRetrying(calls))
        return false;
    bool read = false;
    // This block stays the clipboard's property, so it is unlocked but never released here.
    if (void* block = calls.getText()) {
        if (const void* memory = calls.lock(block)) {
            reader.take(boundedClipboardText(memory, calls.size(block)));
            calls.unlock(block);
            read = true;
        }
    }
    calls.close();
    return read;
}

std::u16string boundedClipboardText(const void* data, size_t bytes)
{
    std::u16string out;
    if (!data)
        return out;
    // An odd last byte is dropped: 7 bytes hold 3 units.
    const size_t units = bytes / 2;
    const auto* p = static_cast<const unsigned char*>(data);
    size_t n = 0;
    // Byte by byte: the block need not be aligned for char16_t.
    while (n < units && (p[2 * n] | p[2 * n + 1]) != 0)
        ++n;
    out.resize(n);
    if (n)
        std::memcpy(&out[0], p, 2 * n);
    return out;
}

} // namespace vorn
