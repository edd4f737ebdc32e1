#include "core/style.h"

namespace vorn {

namespace {

// Multiply-xorshift of the fields packed in two words: every field reaches the low bits that pick
// the slot.
uint32_t hashStyle(const Style& s)
{
    const uint64_t a = (uint64_t(s.fg) << 32) | s.bg;
    const uint64_t b = ((uint64_t(s.underlineColour) << 32) | s.link) ^ uint64_t(s.underline) << 61;
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return uint32_t(h >> 32);
}

} // namespace

void StyleTable::rehash(size_t slotCount)
{
    slots_.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t slot = hashStyle(entries_[i]) & mask;
        while (slots_[slot])
            slot = (slot + 1) & mask;
        slots_[slot] = uint32_t(i + 1);
    }
}

uint32_t StyleTable::intern(const Style& style)
{
    if (slots_.empty())
        rehash(64);
    size_t mask = slots_.size() - 1;
    size_t slot = hashStyle(style) & mask;
    while (uint32_t e = slots_[slot]) {
        if (entries_[e - 1] == style)
            return e - 1;
        slot = (slot + 1) & mask;
    }
    if (entries_.size() >= kCapacity)
        return kNone;
    entries_.push_back(style);
    const uint32_t index = uint32_t(entries_.size() - 1);
    if (entries_.size() * 2 > slots_.size()) {
        rehash(slots_.size() * 2); // at most half full, so probes stay short and always end
    } else {
        slots_[slot] = index + 1;
    }
    return index;
}

void StyleTable::clear()
{
    entries_.clear();
    slots_.clear();
}

void StyleTable::compact(const std::vector<uint8_t>& used, std::vector<uint32_t>& remap)
{
    remap.assign(entries_.size(), kNone);
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i < used.size() && used[i]) {
            remap[i] = uint32_t(kept);
            entries_[kept++] = entries_[i];
        }
    }
    entries_.resize(kept);
    size_t slotCount = 64;
    while (slotCount < entries_.size() * 2)
        slotCount *= 2;
    rehash(slotCount);
}

} // namespace vorn
