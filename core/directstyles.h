#pragma once
// Rainbow text sets a new direct colour before every character, on an otherwise unchanged pen:
// the same few hundred styles are asked of the StyleTable again and again, each differing from
// the pen's style in one colour only. The reader keeps, with each colour it has read before, a
// DirectStyleMemo: the style's index as the screen last found it and the base (the pen's style
// but for that colour) it was found for. DirectStyleBase names the base a screen writes on, so
// that a memo is trusted only for that base and that screen's table as it was numbered then:
// found from the colour's memo alone, without hashing and comparing whole styles.

#include <atomic>
#include <cstdint>

#include "core/style.h"

namespace vorn {

struct DirectStyleMemo {
    uint64_t base = 0;      // the DirectStyleBase id it holds for; 0: none
    uint32_t styleBits = 0; // what the screen keeps for the style (its index in cell form)
};

class DirectStyleBase {
public:
    // Makes base (whose fg, or bg when background, is any direct colour) the base of the memos
    // used from now on; those of another base no longer hold.
    void use(const Style& base, bool background)
    {
        if (id_ != 0 && background == background_ && base == style_)
            return;
        style_ = base;
        background_ = background;
        renew();
    }
    // Every memo stops holding (the table renumbered its styles); the base stays.
    void forget()
    {
        if (id_ != 0)
            renew();
    }
    uint64_t id() const { return id_; }

private:
    // A new id, unique among all screens of the process, so that no memo holds for it yet and a
    // memo one screen made never holds for another.
    void renew() { id_ = nextId().fetch_add(1, std::memory_order_relaxed); }
    static std::atomic<uint64_t>& nextId()
    {
        static std::atomic<uint64_t> next{1};
        return next;
    }

    Style style_;
    bool background_ = false;
    uint64_t id_ = 0; // 0: no base yet
};

} // namespace vorn
