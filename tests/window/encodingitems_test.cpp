/*
 * Checks how the encoding menu items change two linked values: the encoding that typing sends and
 * the set of decoders allowed for output. Two tables trace single choices through applyInputItem
 * and applyOutputItem, and the last test walks the combinations to confirm that the typed encoding
 * stays in the set.
 */
#include "window/encodingitems.h"

#include <gtest/gtest.h>

#include "core/decoding.h"

namespace vorn {
namespace {

constexpr uint8_t S = ENC_SJIS, E = ENC_EUCJP, U = ENC_UTF8;

// The inputs fields are bit masks of decoders, while the output fields hold a single encoding.
struct Case {
    const char* what;
    uint8_t item;
    uint8_t output, inputs;         // before
    uint8_t wantOutput, wantInputs; // after
};

// A set holding only the old encoding is replaced by the new one; a wider set just gains it.
// Choosing E while S is typed turns S into E, but S | U into S | E | U.
TEST(EncodingItems, InputItemChoosesWhatTypingSends)
{
    const Case cases[] = {
        {"the current encoding changes nothing", S, S, S | U, S, S | U},
        {"a set of only the old encoding follows the new one", E, S, S, E, E},
        {"a wider set gains the new encoding", E, S, S | U, E, S | E | U},
        {"a set that has the new encoding keeps its members", E, S, S | E, E, S | E},
        {"from UTF-8 with every decoder allowed", S, U, S | E | U, S, S | E | U},
        {"a set of only the old encoding, to UTF-8", U, E, E, U, U},
    };
    for (const Case& c : cases) {
        uint8_t output = c.output, inputs = c.inputs;
        applyInputItem(c.item, output, inputs);
        EXPECT_EQ(output, c.wantOutput) << c.what;
        EXPECT_EQ(inputs, c.wantInputs) << c.what;
    }
}

// The item flips its own bit, except where that would remove the typed encoding or empty the set.
// With S typed and only U checked, choosing U therefore changes nothing.
TEST(EncodingItems, OutputItemTogglesHowOutputIsRead)
{
    const Case cases[] = {
        {"another decoder is unchecked", E, S, S | E, S, S},
        {"another decoder is checked", U, S, S, S, S | U},
        {"the decoder of the typed encoding stays", S, S, S | E, S, S | E},
        {"the last checked decoder stays", E, E, E, E, E},
        {"a set that would become empty stays, whatever the typed encoding", U, S, U, S, U},
        {"a missing decoder of the typed encoding can be checked", S, S, E, S, S | E},
    };
    for (const Case& c : cases) {
        uint8_t inputs = c.inputs;
        applyOutputItem(c.item, c.output, inputs);
        EXPECT_EQ(inputs, c.wantInputs) << c.what;
    }
}

// From every state that keeps the rule, every item leads to a state that keeps it.
TEST(EncodingItems, EveryItemKeepsTheSetNonEmptyAndHoldingTheTypedEncoding)
{
    for (uint8_t output : {S, E, U}) {
        for (uint8_t inputs = 1; inputs <= 7; ++inputs) {
            // States that already break the rule are left out, since nothing is promised about
            // them here.
            if (!(inputs & output))
                continue;
            for (uint8_t item : {S, E, U}) {
                uint8_t o = output, in = inputs;
                applyInputItem(item, o, in);
                EXPECT_EQ(o, item);
                EXPECT_TRUE(in & o) << int(output) << " " << int(inputs) << " input " << int(item);
                // Starts again from the same state, because applyInputItem has changed both
                // values.
                o = output;
                in = inputs;
                applyOutputItem(item, o, in);
                EXPECT_EQ(o, output);
                EXPECT_TRUE(in & o) << int(output) << " " << int(inputs) << " output " << int(item);
                EXPECT_NE(in, 0);
            }
        }
    }
}

} // namespace
} // namespace vorn
