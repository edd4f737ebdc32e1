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

    // Colours come with a hint from where the caller keeps them (DirectColourChar::hint): the
    // same hint for the same colour most of the time. Each hint has one entry, checked against
    // the colour, so a hint that changes its colour costs a lookup but never gives a wrong index.
    static constexpr uint32_t kHints = 2048;

    // What find needs, copied out so that a loop that stores cells keeps it in registers; valid
    // until the next useBase, forget or remember.
    class Finder {
    public:
        // The index of the base with colour (a direct colour) in its slot; kUnknown when not
        // known under this hint.
        uint32_t find(CellColour colour, uint32_t hint) const
        {
            const uint64_t entry = entries_[hint % kHints];
            const uint64_t key = id_ | uint64_t(colour & 0xFFFFFF) << 16;
            return (entry ^ key) <= kIndexMask ? uint32_t(entry & kIndexMask) : kUnknown;
        }

    private:
        friend class DirectStyleCache;
        Finder(const uint64_t* entries, uint64_t id) : entries_(entries), id_(id) {}
        const uint64_t* entries_;
        uint64_t id_; // the base's id in place
    };
    Finder finder() const { return Finder(entries_ ? entries_.get() : kNoEntries, uint64_t(base_.id) << kIdShift); }

    // Remembers the index of the base with colour in its slot, under hint.
    void remember(CellColour colour, uint32_t hint, uint32_t index)
    {
        if (!entries_) {
            entries_.reset(new uint64_t[kHints]);
            std::memset(entries_.get(), 0, kHints * sizeof(uint64_t));
        }
        entries_[hint % kHints] =
            uint64_t(base_.id) << kIdShift | uint64_t(colour & 0xFFFFFF) << 16 | (index & kIndexMask);
    }

private:
    // An entry: the base's id, the colour's 24 bits and the index, in one word; 0 is empty.
    static constexpr unsigned kIdShift = 40;
    static constexpr uint64_t kIndexMask = 0xFFFF;
    static constexpr uint32_t kLastId = (1u << 24) - 1;

    // What a Finder reads before the first remember: every entry empty.
    static inline const uint64_t kNoEntries[kHints] = {};

    // A new id for the base, so that no entry matches it yet.
    void newBase()
    {
        if (nextId_ > kLastId) {
            // Ids are about to repeat: clear the entries that could still match one.
            if (entries_)
                std::memset(entries_.get(), 0, kHints * sizeof(uint64_t));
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
    std::unique_ptr<uint64_t[]> entries_; // kHints, made on the first remember
};

} // namespace vorn
