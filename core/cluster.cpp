/*
 * Gives equal code-point sequences the same index, which holds until compact renumbers the entries
 * or clear drops them. The text lies end to end in pool_ with its bounds in start_; slots_ is a
 * hash index that rehash can rebuild from those two.
 */
#include "core/cluster.h"

#include <algorithm>

namespace vorn {

namespace {

uint64_t hashOf(const char32_t* cps, size_t n)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= cps[i];
        h *= 0x100000001B3ull;
    }
    return h ^ (h >> 29);
}

// Twice the table's bound, so that probes stay short.
constexpr size_t kSlots = size_t(kMaxClusters) * 2;

} // namespace

// The mask needs a power-of-two slot count. The probe ends because at most half the slots are
// filled; on a miss, slot is the free place to use.
uint32_t ClusterTable::find(const char32_t* cps, size_t n, uint64_t hash, size_t& slot) const
{
    const size_t mask = slots_.size() - 1;
    for (slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = slots_[slot];
        if (entry == 0)
            return kNoCluster;
        size_t length;
        const char32_t* held = at(entry - 1, length);
        if (length == n && std::equal(cps, cps + n, held))
            return entry - 1;
    }
}

uint32_t ClusterTable::intern(const char32_t* cps, size_t n)
{
    if (slots_.empty())
        slots_.assign(kSlots, 0);
    size_t slot;
    const uint32_t found = find(cps, n, hashOf(cps, n), slot);
    // A full table still finds the sequences it holds.
    if (found != kNoCluster || size() >= kMaxClusters)
        return found;
    pool_.insert(pool_.end(), cps, cps + n);
    start_.push_back(uint32_t(pool_.size()));
    // size() has already grown, so this stores index + 1.
    slots_[slot] = size();
    return size() - 1;
}

void ClusterTable::rehash()
{
    std::fill(slots_.begin(), slots_.end(), 0);
    for (uint32_t i = 0; i < size(); ++i) {
        size_t n;
        const char32_t* cps = at(i, n);
        size_t slot;
        find(cps, n, hashOf(cps, n), slot);
        slots_[slot] = i + 1;
    }
}

void ClusterTable::compact(const std::vector<uint8_t>& live, std::vector<uint32_t>& renumber)
{
    // Dropped entries keep kNoCluster, including those beyond the end of live.
    renumber.assign(size(), kNoCluster);
    std::vector<char32_t> pool;
    std::vector<uint32_t> start{0};
    for (uint32_t i = 0; i < size(); ++i) {
        if (i >= live.size() || !live[i])
            continue;
        size_t n;
        const char32_t* cps = at(i, n);
        renumber[i] = uint32_t(start.size() - 1);
        pool.insert(pool.end(), cps, cps + n);
        start.push_back(uint32_t(pool.size()));
    }
    pool_.swap(pool);
    start_.swap(start);
    if (!slots_.empty())
        rehash();
}

void ClusterTable::clear()
{
    pool_.clear();
    start_.assign(1, 0);
    slots_.clear();
    slots_.shrink_to_fit();
}

} // namespace vorn
