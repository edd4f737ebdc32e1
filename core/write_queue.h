#pragma once
// The bytes waiting to be written to the shell. Typed bytes and the terminal's replies share one
// FIFO, so they reach the shell in the order they were queued; the queue also keeps track of
// which of its bytes are replies, so that the parser can stop answering a flood of queries once
// enough of its answers are still unwritten (see queueReply).

#include <cstddef>
#include <vector>

#include "core/queue.h"

namespace vorn {

class WriteQueue : public ByteQueue {
public:
    // The bytes from offset begin (counted from the front) to the end are one reply.
    void markReply(size_t begin);
    // How many reply bytes are still queued.
    size_t replyBytes() const { return replyBytes_; }

    // As ByteQueue's, keeping the reply bytes' positions in step.
    void consume(size_t n);
    void clear();

private:
    // Reply bytes as [begin, end) offsets from the front, in queue order, never touching.
    struct Run {
        size_t begin;
        size_t end;
    };
    std::vector<Run> replies_;
    size_t replyBytes_ = 0;
};

} // namespace vorn
