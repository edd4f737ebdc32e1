/*
 * Tracks which queued bytes are replies, as runs of offsets that move forward as bytes leave the
 * front.
 */
#include "core/write_queue.h"

namespace vorn {

void WriteQueue::markReply(size_t begin)
{
    const size_t end = size();
    if (begin >= end)
        return;
    // Adjoining replies share one run, which keeps the runs apart.
    if (!replies_.empty() && replies_.back().end == begin)
        replies_.back().end = end;
    else
        replies_.push_back({begin, end});
    replyBytes_ += end - begin;
}

void WriteQueue::consume(size_t n)
{
    ByteQueue::consume(n);
    size_t gone = 0;
    while (gone < replies_.size() && replies_[gone].end <= n)
        ++gone;
    replies_.erase(replies_.begin(), replies_.begin() + static_cast<std::ptrdiff_t>(gone));
    replyBytes_ = 0;
    for (Run& r : replies_) {
        // A partly written run keeps its tail: with n = 5, [2, 10) becomes [0, 5).
        r.begin = r.begin > n ? r.begin - n : 0;
        r.end -= n;
        replyBytes_ += r.end - r.begin;
    }
}

void WriteQueue::clear()
{
    ByteQueue::clear();
    replies_.clear();
    replyBytes_ = 0;
}

} // namespace vorn
