// The list of every instance of a kind: who joins, who leaves, and that each is handed out as
// the whole object even when the list is a later base of a polymorphic class (the pointer is
// adjusted, and no cast happens while the object is only partly made; the sanitizers see that).
#include "engine/core/Registered.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int sides() const = 0;
    int padding[3] = {1, 2, 3}; // puts the list's base at an offset from the object's start
};

struct Polygon : Shape, engine::Registered<Polygon> {
    explicit Polygon(int n) : n(n) {}
    int sides() const override { return n; }
    int n;
};

std::vector<const Polygon*> All() {
    std::vector<const Polygon*> out;
    for (const Polygon* p : Polygon::existing())
        out.push_back(p);
    return out;
}

std::vector<int> Listed() {
    std::vector<int> out;
    for (const Polygon* p : Polygon::existing())
        out.push_back(p->sides());
    return out;
}

TEST(Registered, InstancesJoinInTheOrderMadeAndLeaveWhenDestroyed) {
    ASSERT_TRUE(All().empty());
    auto triangle = std::make_unique<Polygon>(3);
    auto square = std::make_unique<Polygon>(4);
    EXPECT_EQ(Listed(), (std::vector<int>{3, 4}));
    EXPECT_EQ(All()[0], triangle.get());
    {
        Polygon copy = *square; // a copy joins too
        copy.n = 5;
        EXPECT_EQ(Listed(), (std::vector<int>{3, 4, 5}));
        *triangle = copy; // assigning keeps the place it has
        EXPECT_EQ(Listed(), (std::vector<int>{5, 4, 5}));
    }
    EXPECT_EQ(Listed(), (std::vector<int>{5, 4}));
    triangle.reset();
    EXPECT_EQ(Listed(), (std::vector<int>{4}));
    EXPECT_EQ(All()[0], square.get());
    square.reset();
    EXPECT_TRUE(All().empty());
}

} // namespace
