// The write queue's count of reply bytes as bytes leave its front.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/write_queue.h"

namespace vorn {
namespace {

// One step: append typed bytes ('t') or a reply ('r') of the given text, or take n bytes ('c').
struct Step {
    // Selects which of the other two fields counts: text for 't' and 'r', take for 'c'.
    char op;
    std::string text;
    size_t take;
};

struct LedgerCase {
    const char* name;
    std::vector<Step> steps;
    size_t replyBytes;
    std::string left;
};

void PrintTo(const LedgerCase& c, std::ostream* os) { *os << c.name; }

class ReplyLedger : public ::testing::TestWithParam<LedgerCase> {};

TEST_P(ReplyLedger, CountsOnlyTheReplyBytesStillQueued)
{
    const LedgerCase& c = GetParam();
    WriteQueue q;
    for (const Step& s : c.steps) {
        // The size before the append is the offset at which the new bytes start. markReply gets
        // only this offset, so it has to follow its append directly, before more bytes join the
        // queue.
        size_t begin = q.size();
        if (s.op == 'c') {
            q.consume(s.take);
            continue;
        }
        q.append(reinterpret_cast<const unsigned char*>(s.text.data()), s.text.size());
        if (s.op == 'r')
            q.markReply(begin);
    }
    EXPECT_EQ(q.replyBytes(), c.replyBytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(q.data()), q.size()), c.left);
}

// In replyCutByATake the queue is abRRRRc; taking 3 removes a, b and one R, so 3 reply bytes
// remain in RRRc. In takePastTheReply, taking 5 from RRabSSS uses up the first reply, the typed
// bytes and one S, which leaves 2. Taking 99 from three bytes just empties the queue.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplyLedger,
    ::testing::Values(
        LedgerCase{"typedOnly", {{'t', "abc", 0}}, 0, "abc"},
        LedgerCase{"oneReply", {{'t', "ab", 0}, {'r', "RRRR", 0}, {'t', "cd", 0}}, 4, "abRRRRcd"},
        LedgerCase{"typedBytesLeavingFirstKeepTheCount", {{'t', "ab", 0}, {'r', "RRRR", 0}, {'c', "", 2}}, 4, "RRRR"},
        LedgerCase{"replyCutByATake", {{'t', "ab", 0}, {'r', "RRRR", 0}, {'t', "c", 0}, {'c', "", 3}}, 3, "RRRc"},
        LedgerCase{"takePastTheReply", {{'r', "RR", 0}, {'t', "ab", 0}, {'r', "SSS", 0}, {'c', "", 5}}, 2, "SS"},
        LedgerCase{"adjacentReplies", {{'r', "RR", 0}, {'r', "SS", 0}, {'c', "", 1}}, 3, "RSS"},
        LedgerCase{"emptyReply", {{'t', "a", 0}, {'r', "", 0}}, 0, "a"},
        LedgerCase{"takeEverything", {{'r', "RR", 0}, {'t', "a", 0}, {'c', "", 99}}, 0, ""},
        LedgerCase{"appendAfterEmptying", {{'r', "RR", 0}, {'c', "", 2}, {'t', "ab", 0}, {'r', "S", 0}}, 1, "abS"}),
    [](const ::testing::TestParamInfo<LedgerCase>& i) { return std::string(i.param.name); });

TEST(ReplyLedger, ClearForgetsTheReplies)
{
    WriteQueue q;
    const unsigned char reply[] = {'R', 'R'};
    q.append(reply, 2);
    q.markReply(0);
    q.clear();
    EXPECT_EQ(q.replyBytes(), 0u);
    // The typed byte now stands at offset 0, where the cleared reply began, so a mark that
    // outlived clear would show up in the count.
    q.push('a');
    q.consume(1);
    EXPECT_EQ(q.replyBytes(), 0u);
}

} // namespace
} // namespace vorn
