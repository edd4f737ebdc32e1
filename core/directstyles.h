#pragma once
// Rainbow text sets a new direct colour before every character, on an otherwise unchanged pen:
// the same few hundred styles are asked of the StyleTable again and again, each differing from
// the pen's style in one colour only. DirectStyleCache remembers, for one base (the pen's style
// but for that colour), the table index of the base with each colour: found from the colour alone,
// without hashing and comparing whole styles, so that one cell's lookup does not wait for the last.

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/style.h"

namespace vorn {

class DirectStyleCache {
public:
    static constexpr uint32_t kUnknown = UINT32_MAX;

    // Makes base (whose fg, or bg when background, is any direct colour) the base of the lookups
    // below; the indices remembered for another base are forgotten.
    void useBase(const Style& base, bool background)
    {
        if (base_.id != 0 && background == base_.background && base == base_.style)
            return;
        base_.style = base;
        base_.background = background;
        newBase();
    }
    // Forgets every index (the table renumbered its styles); the base stays.
    void forget()
    {
        if (base_.id != 0)
            newBase();
    }

    // What find needs, copied out so that a loop that stores cells keeps it in registers; valid
    // until the next useBase, forget or remember.
    class Finder {
    public:
        // The index of the base with colour (a direct colour) in its slot; kUnknown when not
        // known. Without a branch on which of the two entries holds it, which varies with the
        // colour.
        uint32_t find(CellColour colour) const
        {
            const uint64_t* set = entries_ + setOf(colour) * 2;
            const uint64_t key = id_ | uint64_t(colour & 0xFFFFFF) << 16;
            const uint64_t first = set[0], second = set[1];
            const uint64_t entry = (first ^ key) <= kIndexMask ? first : second;
            return (entry ^ key) <= kIndexMask ? uint32_t(entry & kIndexMask) : kUnknown;
        }

    private:
        friend class DirectStyleCache;
        Finder(const uint64_t* entries, uint64_t id) : entries_(entries), id_(id) {}
        const uint64_t* entries_;
        uint64_t id_; // the base's id in place
    };
    Finder finder() const { return Finder(entries_ ? entries_.get() : kNoEntries, uint64_t(base_.id) << kIdShift); }

    // Remembers the index of the base with colour in its slot.
    void remember(CellColour colour, uint32_t index)
    {
        if (!entries_) {
            entries_.reset(new uint64_t[kSets * 2]);
            std::memset(entries_.get(), 0, kSets * 2 * sizeof(uint64_t));
        }
        uint64_t* set = entries_.get() + setOf(colour) * 2;
        // The older of the two goes; an entry of a forgotten base is older than any.
        if (set[0] >> kIdShift == base_.id)
            set[1] = set[0];
        set[0] = keyOf(colour) | (index & kIndexMask);
    }

private:
    // An entry: the base's id, the colour's 24 bits and the index, in one word; 0 is empty.
    static constexpr unsigned kIdShift = 40;
    static constexpr uint64_t kIndexMask = 0xFFFF;
    static constexpr uint32_t kLastId = (1u << 24) - 1;
    static constexpr size_t kSets = 1024; // of two entries each: 16 KB

    static size_t setOf(CellColour colour) { return size_t(((colour & 0xFFFFFF) * 0x9E3779B1u) >> 22); }
    uint64_t keyOf(CellColour colour) const
    {
        return uint64_t(base_.id) << kIdShift | uint64_t(colour & 0xFFFFFF) << 16;
    }
    // What a Finder reads before the first remember: every set empty.
    static inline const uint64_t kNoEntries[kSets * 2] = {};

    // A new id for the base, so that no entry matches it yet.
    void newBase()
    {
        if (nextId_ > kLastId) {
            // Ids are about to repeat: clear the entries that could still match one.
            if (entries_)
                std::memset(entries_.get(), 0, kSets * 2 * sizeof(uint64_t));
            nextId_ = 1;
        }
        base_.id = nextId_++;
    }

    struct Base {
        Style style;
        bool background = false;
        uint32_t id = 0; // 0: no base yet
    };
    Base base_;
    uint32_t nextId_ = 1;
    std::unique_ptr<uint64_t[]> entries_; // kSets pairs, made on the first remember
};

} // namespace vorn
