#pragma once
// A growable FIFO of trivially copyable items that never moves its contents on every removal:
// consumed items are dropped by advancing a front offset, and the storage is compacted only when
// the dead front outgrows the live part, so appending and consuming cost amortised O(items involved).

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace vorn {

template <typename T>
class Queue {
    static_assert(std::is_trivially_copyable<T>::value, "Queue holds plain items");

public:
    Queue() = default;
    Queue(const Queue& other) { append(other.data(), other.size()); }
    Queue& operator=(const Queue& other)
    {
        if (this != &other) {
            clear();
            append(other.data(), other.size());
        }
        return *this;
    }

    const T* data() const { return items_.get() + front_; }
    T* data() { return items_.get() + front_; }
    size_t size() const { return end_ - front_; }
    bool empty() const { return end_ == front_; }
    const T& operator[](size_t i) const { return items_[front_ + i]; }

    void append(const T* p, size_t n)
    {
        if (n == 0)
            return;
        std::memcpy(reserveBack(n), p, n * sizeof(T));
        commit(n);
    }
    void push(T v) { append(&v, 1); }

    // Room for n more items at the end, filled by the caller, then committed with commit(filled)
    // (at most n). The room is not initialised: only what is committed counts.
    T* reserveBack(size_t n)
    {
        makeRoom(n);
        return items_.get() + end_;
    }
    void commit(size_t filled) { end_ += filled; }

    // Drops the first n items (clamped to size()).
    void consume(size_t n)
    {
        if (n >= size()) {
            clear();
            return;
        }
        front_ += n;
    }
    void clear() { front_ = end_ = 0; }

private:
    void makeRoom(size_t n)
    {
        if (front_ != 0 && (front_ >= size() || end_ + n > capacity_)) {
            size_t live = size();
            if (live)
                std::memmove(items_.get(), items_.get() + front_, live * sizeof(T));
            front_ = 0;
            end_ = live;
        }
        if (end_ + n <= capacity_)
            return;
        size_t capacity = std::max<size_t>({capacity_ * 2, end_ + n, 64});
        std::unique_ptr<T[]> items(new T[capacity]);
        if (end_)
            std::memcpy(items.get(), items_.get(), end_ * sizeof(T));
        items_ = std::move(items);
        capacity_ = capacity;
    }

    std::unique_ptr<T[]> items_;
    size_t capacity_ = 0;
    size_t front_ = 0;
    size_t end_ = 0;
};

using ByteQueue = Queue<unsigned char>;
using CodeQueue = Queue<char16_t>;

} // namespace vorn
