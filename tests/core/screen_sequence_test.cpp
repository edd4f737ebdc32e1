// Long pseudo-random sequences of every screen operation, with the invariants checked after each
// one: the mix of region scrolls, resizes and selections that single-behaviour tests do not meet.

#include <gtest/gtest.h>

#include <random>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

class ScreenSequence : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ScreenSequence, EveryOperationKeepsTheInvariants)
{
    // The seed fixes the whole run, so the seed and the step in the message lead back to a failing
    // operation.
    std::mt19937 rng(GetParam());
    // Both ends are included. Each call draws from the same generator, so one call more or less
    // changes all that follows for a seed.
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    // Mostly small values, sometimes the extremes of the argument's type.
    auto arg = [&]() -> int32_t {
        // Three draws in ten give an extreme. Cast to uint32_t, -1 becomes the largest value and
        // INT32_MIN becomes 2147483648.
        switch (pick(0, 9)) {
        case 0:
            return INT32_MIN;
        case 1:
            return INT32_MAX;
        case 2:
            return -1;
        default:
            return pick(-3, 30);
        }
    };
    Screen s;
    test::shape(s, 20, 8, static_cast<uint32_t>(pick(0, 12)));
    std::u16string text;
    for (int step = 0; step < 4000; ++step) {
        // The number of case labels is an operation's weight: writing a single character has 4 of
        // the 27, index has 2.
        int op = pick(0, 26);
        switch (op) {
        case 0:
        case 1:
        case 2:
        case 3:
            s.writeChar(static_cast<uint16_t>(pick(0x20, 0x7E)), static_cast<uint16_t>(pick(0, 0x3F)));
            break;
        case 4:
            s.writeChar(0x3042, ATTR_WIDE);
            s.writeChar(0x3042, ATTR_WIDE_RIGHT);
            break;
        case 5:
            s.setCol(static_cast<uint32_t>(arg()));
            break;
        case 6:
            s.moveCol(arg());
            break;
        case 7:
            s.setRow(static_cast<uint32_t>(arg()));
            break;
        case 8:
            s.moveRow(arg());
            break;
        case 9:
            s.tab(arg());
            break;
        case 10:
            // A restore may come before the first save.
            pick(0, 1) ? s.saveCursor() : s.restoreCursor();
            break;
        case 11:
        case 12:
            s.index();
            break;
        case 13:
            s.reverseIndex();
            break;
        case 14:
            s.scrollRegion(arg());
            break;
        case 15:
            pick(0, 1) ? s.insertLines(static_cast<uint32_t>(arg())) : s.deleteLines(static_cast<uint32_t>(arg()));
            break;
        case 16:
            s.insertChars(static_cast<uint32_t>(arg()));
            break;
        case 17:
            s.deleteChars(static_cast<uint32_t>(arg()));
            break;
        case 18:
            s.eraseChars(static_cast<uint32_t>(arg()));
            break;
        case 19:
            pick(0, 1) ? s.eraseLine(static_cast<uint32_t>(pick(0, 3)))
                       : s.eraseDisplay(static_cast<uint32_t>(pick(0, 3)));
            break;
        case 20:
            s.setRegion(static_cast<uint32_t>(pick(0, 10)), static_cast<uint32_t>(arg()));
            break;
        case 21:
            // Resizing comes up about once in 162 steps, some 25 times a run, so content builds up
            // in between. Sizes down to 0 by 0 are asked for.
            if (pick(0, 5) == 0)
                s.resize(static_cast<uint32_t>(pick(0, 40)), static_cast<uint32_t>(pick(0, 16)));
            break;
        case 22:
            s.resetScreen(pick(0, 1));
            break;
        case 23:
            s.selectStart(arg(), pick(-2, 10));
            break;
        case 24:
            // May come without a start before it, or after the anchor's row has gone.
            s.selectExtend(arg(), pick(-2, 10), static_cast<uint32_t>(pick(0, 2)));
            break;
        case 25:
            // The text is not compared; what counts is that copying works in whatever state the
            // steps before have left.
            s.selectionText(text);
            break;
        case 26:
            // The view may start anywhere from the oldest Line to the page's first. The range
            // needs nbLines() to be at least pageH, or the unsigned subtraction would wrap.
            s.pageTop = static_cast<uint32_t>(pick(0, int32_t(s.nbLines() - s.pageH)));
            break;
        }
        ASSERT_SOUND(s) << "step " << step << ", operation " << op;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScreenSequence, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

} // namespace
} // namespace vorn
