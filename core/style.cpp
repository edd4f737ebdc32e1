/*
 * Maintains the hash index over a dense array of styles. The header's lookup hands a miss to
 * insert with the empty slot its probe reached; whenever the slot array changes size, every slot
 * is rebuilt from the entries.
 */
#include "core/style.h"

namespace vorn {

void StyleTable::rehash(size_t slotCount)
{
    slots_.assign(slotCount, 0);
    // slotCount must be a power of two: 64 gives a shift of 58, so the hash's top 6 bits pick
    // slots 0 to 63.
    slotShift_ = 64 - unsigned(__builtin_ctzll(slotCount));
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t slot = slotOf(entries_[i]);
        while (slots_[slot])
            slot = (slot + 1) & mask;
        slots_[slot] = uint32_t(i + 1);
    }
}

uint32_t StyleTable::insert(const Style& style, size_t slot)
{
    if (slots_.empty()) {
        rehash(64);
        slot = slotOf(style);
    }
    if (entries_.size() >= kCapacity)
        return kNone;
    entries_.push_back(style);
    const uint32_t index = uint32_t(entries_.size() - 1);
    // With 64 slots the 17th entry (68 > 64) doubles them; rehash also places the new entry, since
    // slot belonged to the old size.
    if (entries_.size() * 4 > slots_.size()) {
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
    slotShift_ = 58;
}

void StyleTable::compact(const std::vector<uint8_t>& used, std::vector<uint32_t>& remap)
{
    remap.assign(entries_.size(), kNone);
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i < used.size() && used[i]) {
            remap[i] = uint32_t(kept);
            // kept never passes i, so only entries already examined are overwritten.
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
