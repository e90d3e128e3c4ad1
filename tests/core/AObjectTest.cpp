// The behaviour base: the frame-tick divider and activation through `show`.
#include "core/AObject.h"

#include "support/RuntimeFixture.h"

#include <vector>

namespace {

// Checks that the tick divider follows a per-component call counter and that `show` reads and
// writes the object's own active flag. Each test adds its component to a new object, so counting
// starts at zero.
class AObjectTest : public RuntimeFixture {};

TEST_F(AObjectTest, GetTickIsTrueOnTheFirstCallAndEveryNthAfter) {
    auto* a = Make("A")->AddComponent<AObject>();
    std::vector<int> due;
    for (int call = 1; call <= 25; ++call)
        if (a->GetTick(10)) due.push_back(call);
    // The count is taken before it advances: calls 1, 11 and 21 see 0, 10 and 20, the multiples of
    // 10.
    EXPECT_EQ(due, (std::vector<int>{1, 11, 21}));
}

TEST_F(AObjectTest, GetTickCountsEveryCallWhateverItsDivider) {
    auto* a = Make("A")->AddComponent<AObject>();
    EXPECT_TRUE(a->GetTick(5));  // count 0
    EXPECT_FALSE(a->GetTick(2)); // count 1
    EXPECT_TRUE(a->GetTick(2));  // count 2
    EXPECT_TRUE(a->GetTick(3));  // count 3
    EXPECT_FALSE(a->GetTick(5)); // count 4
}

TEST_F(AObjectTest, GetTickOfZeroIsDueOnlyAtTheFirstCall) {
    auto* a = Make("A")->AddComponent<AObject>();
    // Zero must not reach an integer modulo, which is undefined for it.
    EXPECT_TRUE(a->GetTick(0));
    EXPECT_FALSE(a->GetTick(0));
    EXPECT_FALSE(a->GetTick(0));
}

TEST_F(AObjectTest, ShowActivatesTheObjectItself) {
    engine::GameObject* parent = Make("P");
    engine::GameObject* child = Make("C", parent);
    auto* a = child->AddComponent<AObject>();
    parent->SetActive(false);
    EXPECT_TRUE(a->show()); // its own flag, not the hierarchy's
    a->setShow(false);
    EXPECT_FALSE(child->activeSelf());
    a->setShow(true);
    EXPECT_TRUE(child->activeSelf());
}

} // namespace
