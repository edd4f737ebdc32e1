#pragma once
// Clusters: a base character with the zero-width characters joined to it, as one cell shows them.
// A Screen keeps each distinct cluster once, in a table of its own; a cell holding one has ch =
// kClusterBase + its index, so that cells without joined characters cost nothing extra. The table
// is bounded: when it is full, no further cluster is added.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

// The first cell value that names a cluster rather than a code point (one past U+10FFFF).
constexpr uint32_t kClusterBase = 0x110000;
// A base and at most fifteen joined code points; further ones are dropped.
constexpr size_t kMaxClusterLength = 16;
// The most clusters one table holds.
constexpr uint32_t kMaxClusters = 1u << 15;
// intern's answer when the table is full.
constexpr uint32_t kNoCluster = UINT32_MAX;

class ClusterTable {
public:
    uint32_t size() const { return uint32_t(start_.size() - 1); }

    // The code points of entry index (< size()), count of them in n.
    const char32_t* at(uint32_t index, size_t& n) const
    {
        n = start_[index + 1] - start_[index];
        return pool_.data() + start_[index];
    }

    // The index of the entry holding exactly cps[0..n) (2 to kMaxClusterLength of them), added
    // when it is new; kNoCluster when it is new and the table is full.
    uint32_t intern(const char32_t* cps, size_t n);

    // Keeps the entries whose flag in live is set, in their order, and gives in renumber the new
    // index of each kept entry (by old index).
    void compact(const std::vector<uint8_t>& live, std::vector<uint32_t>& renumber);

    void clear();

private:
    uint32_t find(const char32_t* cps, size_t n, uint64_t hash, size_t& slot) const;
    void rehash();

    std::vector<char32_t> pool_;     // every entry's code points, one after another
    std::vector<uint32_t> start_{0}; // entry i is pool_[start_[i], start_[i + 1])
    std::vector<uint32_t> slots_;    // open addressing by content: entry index + 1, 0 for empty
};

} // namespace vorn
