#pragma once
// The flags of the progressive keyboard protocol a program asked for: a stack of them per
// screen, the top being in force (ESC [ > flags u pushes, ESC [ < n u pops, ESC [ = flags ; mode u
// changes the top).

#include <cstddef>
#include <cstdint>

namespace vorn {

constexpr uint8_t KEY_FLAG_DISAMBIGUATE = 0x01; // keys whose legacy bytes are ambiguous as ESC [ code ; mods u
// What is reported and kept of a request: the flags the key encoder acts on.
constexpr uint8_t kKeyFlagsImplemented = KEY_FLAG_DISAMBIGUATE;

struct KeyFlagStack {
    static constexpr size_t kDepth = 16;

    uint8_t flags = 0;          // in force: the top entry
    uint8_t depth = 0;          // entries pushed and not popped
    uint8_t below[kDepth] = {}; // below[i]: what was in force before push i + 1

    // A full stack loses its oldest entry.
    void push(uint32_t requested);
    // Popping more entries than were pushed empties the stack: then no flag is in force.
    void pop(uint32_t count);
    // mode 1 sets the flags to requested, 2 adds those of requested, 3 removes them.
    void set(uint32_t requested, uint32_t mode);
    void clear() { *this = KeyFlagStack(); }
};

} // namespace vorn
