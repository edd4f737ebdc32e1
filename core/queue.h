#pragma once
// A growable FIFO of trivially copyable items that never moves its contents on every removal:
// consumed items are dropped by advancing a front offset, and the storage is compacted only when
// the dead front outgrows the live part, so appending and consuming cost amortised O(items involved).

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vorn {

template <typename T>
class Queue {
    static_assert(std::is_trivially_copyable<T>::value, "Queue holds plain items");

public:
    const T* data() const { return items_.data() + front_; }
    T* data() { return items_.data() + front_; }
    size_t size() const { return items_.size() - front_; }
    bool empty() const { return size() == 0; }
    const T& operator[](size_t i) const { return items_[front_ + i]; }

    void append(const T* p, size_t n)
    {
        if (n == 0)
            return;
        compactFor(n);
        size_t old = items_.size();
        items_.resize(old + n);
        std::memcpy(items_.data() + old, p, n * sizeof(T));
    }
    void push(T v) { append(&v, 1); }

    // Room for n more items at the end, filled by the caller, then committed with commit(filled).
    T* reserveBack(size_t n)
    {
        compactFor(n);
        reserved_ = items_.size();
        items_.resize(reserved_ + n);
        return items_.data() + reserved_;
    }
    void commit(size_t filled) { items_.resize(reserved_ + filled); }

    // Drops the first n items (clamped to size()).
    void consume(size_t n)
    {
        if (n >= size()) {
            clear();
            return;
        }
        front_ += n;
    }
    void clear()
    {
        items_.clear();
        front_ = 0;
    }

private:
    void compactFor(size_t n)
    {
        if (front_ == 0)
            return;
        if (front_ >= size() || items_.size() + n > items_.capacity()) {
            size_t live = size();
            if (live)
                std::memmove(items_.data(), items_.data() + front_, live * sizeof(T));
            items_.resize(live);
            front_ = 0;
        }
    }

    std::vector<T> items_;
    size_t front_ = 0;
    size_t reserved_ = 0;
};

using ByteQueue = Queue<unsigned char>;
using CodeQueue = Queue<char16_t>;

} // namespace vorn
