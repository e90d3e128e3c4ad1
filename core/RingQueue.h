// A first-in first-out queue on one ring of storage. It grows (doubling) only when full and
// keeps its storage when emptied, so a queue that objects cycle through at a steady count
// allocates nothing: a deque would take and free a block every few hundred pushes.
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class RingQueue {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return ring_.size(); }

    T& front() {
        assert(size_ > 0);
        return ring_[head_];
    }
    const T& front() const {
        assert(size_ > 0);
        return ring_[head_];
    }
    // The i-th from the front.
    const T& operator[](size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

    // Front to back.
    class const_iterator {
    public:
        const_iterator(const RingQueue* q, size_t i) : q_(q), i_(i) {}
        const T& operator*() const { return (*q_)[i_]; }
        const T* operator->() const { return &(*q_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const RingQueue* q_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(T value) {
        if (size_ == ring_.size()) Grow();
        ring_[(head_ + size_) % ring_.size()] = std::move(value);
        ++size_;
    }
    void pop_front() {
        assert(size_ > 0);
        ring_[head_] = T{}; // lets go of what it held
        head_ = (head_ + 1) % ring_.size();
        --size_;
    }
    void reserve(size_t n) {
        while (ring_.size() < n)
            Grow();
    }

private:
    void Grow() {
        std::vector<T> bigger(ring_.empty() ? 8 : 2 * ring_.size());
        for (size_t i = 0; i < size_; ++i)
            bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> ring_;
    size_t head_ = 0;
    size_t size_ = 0;
};
