// The pool's queue: first in, first out across growth while wrapped round its ring.
#include "core/RingQueue.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(RingQueueTest, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    // Against a deque, over a pattern that wraps the ring and then grows it while wrapped.
    RingQueue<int> q;
    std::deque<int> expected;
    int next = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 3 + round % 5; ++i) {
            q.push_back(next);
            expected.push_back(next++);
        }
        for (int i = 0; i < 2 + round % 3 && !expected.empty(); ++i) {
            ASSERT_EQ(q.front(), expected.front());
            q.pop_front();
            expected.pop_front();
        }
        ASSERT_EQ(q.size(), expected.size());
        size_t k = 0;
        for (int v : q)
            ASSERT_EQ(v, expected[k++]);
    }
}

TEST(RingQueueTest, CyclingAtASteadyCountKeepsItsStorageAndLetsGoOfWhatItGaveOut) {
    RingQueue<std::shared_ptr<int>> q;
    for (int i = 0; i < 5; ++i)
        q.push_back(std::make_shared<int>(i));
    const size_t capacity = q.capacity();
    std::weak_ptr<int> first = q.front();
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<int> v = q.front();
        q.pop_front();
        q.push_back(std::move(v));
    }
    EXPECT_EQ(q.capacity(), capacity);
    EXPECT_EQ(q.size(), 5u);
    while (!q.empty())
        q.pop_front();
    EXPECT_TRUE(first.expired()); // popped slots hold nothing
}

} // namespace
