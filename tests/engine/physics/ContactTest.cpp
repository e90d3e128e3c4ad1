// Contact entries after each physics step: when they are reported, in what order, and when a
// pending one is skipped.
#include "PhysicsFixture.h"
#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <utility>

namespace physics_test {

SKY_REFLECT(ContactLog) {}

namespace {

TEST_F(PhysicsTest, PairThatComesToOverlapEntersOnceSmallerIdFirst) {
    Target("A", {0, 0, 0});
    GameObject* b = Target("B", {0, 0, 5});
    Step();
    EXPECT_EQ(Take(), Log{});
    b->transform().setPosition({0, 0, 0.9f});
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
    Step();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(world().overlapCount(), 1u);
}

TEST_F(PhysicsTest, OrderFollowsColliderIdsNotObjectOrder) {
    // Objects made in one order, colliders in the other: the collider ids decide.
    GameObject* a = Object("A", {0, 0, 0});
    GameObject* b = Object("B", {0, 0, 0.5f});
    GameObject* c = Object("C", {0, 0, -0.5f});
    for (GameObject* o : {c, b, a}) {
        Sphere(o, 0.5f);
        o->AddComponent<ContactLog>();
    }
    Step();
    // Ids: C < B < A. Pairs (C,B), (C,A), (B,A); B and C are 1 apart and touch.
    EXPECT_EQ(Take(), (Log{"C<-B", "B<-C", "C<-A", "A<-C", "B<-A", "A<-B"}));
}

TEST_F(PhysicsTest, EntryGoesToEveryRunningBehaviourOfTheCollidersOwnObject) {
    GameObject* a = Target("A", {0, 0, 0});
    a->AddComponent<ContactLog>();
    a->AddComponent<ContactLog>()->setEnabled(false);
    // A child with its own collider: the child's object hears the child's entry, not A.
    GameObject* child = Object("Child", {0, 0, 10}, a);
    Sphere(child, 0.5f);
    Target("B", {0, 0, 0.5f});
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "A<-B", "B<-A"}));
}

TEST_F(PhysicsTest, SolidCollidersReportLikeTriggers) {
    GameObject* a = Object("A", {0, 0, 0});
    Sphere(a, 0.5f, /*trigger=*/false);
    a->AddComponent<ContactLog>();
    GameObject* b = Object("B", {0, 0, 0.5f});
    Box(b, {1, 1, 1});
    b->AddComponent<ContactLog>();
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject* a, GameObject* holder)> leave;
    std::function<void(GameObject* a, GameObject* holder)> back;
};

class LeaveAndReturn : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveAndReturn, LosesItsPairsAndEntersAgainWhenBack) {
    // A sits under a holder root so that deactivating an ancestor is one of the ways out.
    GameObject* holder = Object("Holder", {0, 0, 0});
    GameObject* a = Object("A", {0, 0, 0}, holder);
    Sphere(a, 0.5f);
    a->AddComponent<ContactLog>();
    Target("B", {0, 0, 0.5f});
    Step(); // k
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));

    GetParam().leave(a, holder);
    Step(); // k+1: absent, nothing
    EXPECT_EQ(Take(), Log{});
    GetParam().back(a, holder);
    Step(); // k+2: a new entry
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));

    // Leaving and coming back between two tests is enough to lose the pair.
    GetParam().leave(a, holder);
    GetParam().back(a, holder);
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveAndReturn,
    ::testing::Values(LeaveCase{"ColliderDisabled",
                                [](GameObject* a, GameObject*) {
                                    a->GetComponent<SphereCollider>()->setEnabled(false);
                                },
                                [](GameObject* a, GameObject*) {
                                    a->GetComponent<SphereCollider>()->setEnabled(true);
                                }},
                      LeaveCase{"ObjectDeactivated",
                                [](GameObject* a, GameObject*) { a->SetActive(false); },
                                [](GameObject* a, GameObject*) { a->SetActive(true); }},
                      LeaveCase{"AncestorDeactivated",
                                [](GameObject*, GameObject* holder) { holder->SetActive(false); },
                                [](GameObject*, GameObject* holder) { holder->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, PairThatStopsOverlappingLeavesSilentlyAndCanEnterAgain) {
    Target("A", {0, 0, 0});
    GameObject* b = Target("B", {0, 0, 0.5f});
    Step();
    Take();
    b->transform().setPosition({0, 0, 3});
    Step();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(world().overlapCount(), 0u);
    b->transform().setPosition({0, 0, 1});
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

struct HandlerCase {
    const char* name;
    bool reactivate; // present again before B's turn: still skipped
};

class DeactivatingHandler : public PhysicsTest,
                            public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(DeactivatingHandler, SkipsThePendingDeliveryAndDropsThePair) {
    GameObject* a = Target("A", {0, 0, 0});
    Target("B", {0, 0, 0.5f});
    LogOf(a).onEnter = [&](Collider&) {
        a->SetActive(false);
        if (GetParam().reactivate) a->SetActive(true);
    };
    Step();
    EXPECT_EQ(Take(), Log{"A<-B"});
    EXPECT_EQ(world().overlapCount(), 0u);

    // The pair was dropped, so once A is present and still overlapping it enters again.
    LogOf(a).onEnter = nullptr;
    a->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeactivatingHandler,
                         ::testing::Values(HandlerCase{"StaysInactive", false},
                                           HandlerCase{"ActiveAgainAtOnce", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ColliderRemovedAtOnceByAHandlerGetsNoFurtherEntries) {
    GameObject* a = Target("A", {0, 0, 0});
    Target("B", {0, 0, 0.5f});
    GameObject* c = Target("C", {0, 0, -0.5f});
    // B < C in id: A's pair with B comes first; its handler removes C's collider outright.
    LogOf(a).onEnter = [&](Collider& other) {
        if (other.gameObject().name() == "B") rt.DestroyImmediate(c->GetComponent<Collider>());
    };
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
    Step();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(world().colliderCount(), 2u);
}

TEST_F(PhysicsTest, BulletOverlappingTwoCollidersOfOneTargetEndsOnTheFirst) {
    // The target's wing and body are one root tree, made before the bullet.
    GameObject* target = Object("Target", {0, 0, 0});
    GameObject* wing = Object("Wing", {0, 0.4f, 0}, target);
    Sphere(wing, 0.5f);
    wing->AddComponent<ContactLog>();
    GameObject* body = Object("Body", {0, -0.4f, 0}, target);
    Sphere(body, 0.5f);
    body->AddComponent<ContactLog>();
    GameObject* bullet = Target("Bullet", {0, 0, 0}, 0.1f);
    int hits = 0;
    LogOf(bullet).onEnter = [&](Collider&) {
        ++hits;
        bullet->SetActive(false); // back to the pool
    };
    Step();
    EXPECT_EQ(Take(), (Log{"Wing<-Bullet", "Bullet<-Wing"}));
    EXPECT_EQ(hits, 1);
}

TEST_F(PhysicsTest, HandlerThatDisablesTheOtherColliderStopsTheRestOfThatEntry) {
    GameObject* a = Target("A", {0, 0, 0});
    a->AddComponent<ContactLog>(); // a second listener on A, after the first
    GameObject* b = Target("B", {0, 0, 0.5f});
    LogOf(a).onEnter = [&](Collider& other) { other.setEnabled(false); };
    Step();
    EXPECT_EQ(Take(), Log{"A<-B"});
    (void)b;
}

TEST_F(PhysicsTest, CollidersOfOneRootTreeNeverReportEachOther) {
    GameObject* plane = Target("Plane", {0, 0, 0});
    GameObject* wing = Object("Wing", {0, 0, 0.2f}, plane);
    Sphere(wing, 0.5f);
    wing->AddComponent<ContactLog>();
    GameObject* tail = Object("Tail", {0, 0, 0.4f}, wing); // a grandchild
    Sphere(tail, 0.5f);
    tail->AddComponent<ContactLog>();
    Step();
    EXPECT_EQ(Take(), Log{});

    // Another tree overlapping all three hears each of them.
    Target("Other", {0, 0, 0.3f});
    Step();
    EXPECT_EQ(Take(), (Log{"Plane<-Other", "Other<-Plane", "Wing<-Other", "Other<-Wing",
                           "Tail<-Other", "Other<-Tail"}));

    // Taken out of the tree, the tail is a root of its own and meets its old tree.
    tail->transform().SetParent(nullptr);
    Step();
    EXPECT_EQ(Take(), (Log{"Plane<-Tail", "Tail<-Plane", "Wing<-Tail", "Tail<-Wing"}));
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeverTouch) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 10));
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 10));

    Target("A", {0, 0, 0}, 0.5f, 9);
    Target("B", {0, 0, 0.5f}, 0.5f, 10);
    Target("C", {0, 0, 0.6f}, 0.5f, 11);
    Step();
    EXPECT_EQ(Take(), (Log{"A<-C", "C<-A", "B<-C", "C<-B"}));

    Physics::IgnoreLayerCollision(10, 9, false);
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));

    // A layer can ignore itself.
    Physics::IgnoreLayerCollision(12, 12);
    Target("D", {0, 0, 20}, 0.5f, 12);
    Target("E", {0, 0, 20.5f}, 0.5f, 12);
    Step();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PhysicsTest, ChangingLayerIntoAnIgnoredPairEndsThePairSilently) {
    Physics::IgnoreLayerCollision(9, 10);
    GameObject* a = Target("A", {0, 0, 0});
    Target("B", {0, 0, 0.5f});
    Step();
    Take();
    a->setLayer(9);
    Step();
    EXPECT_EQ(world().overlapCount(), 0u);
    a->setLayer(10);
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

struct MoveCase {
    const char* name;
    std::vector<float> zBetweenUpdates; // B's z written in successive frame updates
    Log expected;                       // at the next step
};

class Teleport : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Teleport, OnlyThePoseAtTheTestCounts) {
    Target("A", {0, 0, 0});
    GameObject* b = Target("B", {0, 0, 10});
    Step();
    // Every pose but the last is overwritten before any test sees it: nothing is swept.
    for (float z : GetParam().zBetweenUpdates)
        b->transform().setPosition({0, 0, z});
    Step();
    EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Teleport,
    ::testing::Values(MoveCase{"IntoOverlap", {0.2f}, {"A<-B", "B<-A"}},
                      MoveCase{"ThroughAndOut", {5, 0, -5, -10}, {}},
                      MoveCase{"FarSideIntoOverlap", {-10, -0.9f}, {"A<-B", "B<-A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, NoContactWithoutAPhysicsStep) {
    Target("A", {0, 0, 0});
    Target("B", {0, 0, 0.5f});
    Time::setTimeScale(0);
    Step(); // the new scale takes effect from this frame on
    Step();
    Step();
    EXPECT_EQ(Take(), Log{});
    Time::setTimeScale(1);
    Step();
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

class FixedUpdateSpawner : public Behaviour {
    SKY_COMPONENT(FixedUpdateSpawner, Behaviour)

public:
    std::function<void()> fn;
    void FixedUpdate() override {
        if (fn) std::exchange(fn, nullptr)();
    }
};
SKY_REFLECT(FixedUpdateSpawner) {}

TEST_F(PhysicsTest, ColliderMadeInAStepTakesPartInThatStepsTest) {
    Target("A", {0, 0, 0});
    GameObject* spawner = Object("Spawner", {0, 0, 50});
    spawner->AddComponent<FixedUpdateSpawner>()->fn = [&] { Target("B", {0, 0, 0.5f}); };
    Step();
    EXPECT_EQ(Take(), (Log{"A<-B", "B<-A"}));
}

TEST_F(PhysicsTest, DestroyedColliderLeavesAtTheFrameEndAndItsPairGoes) {
    Target("A", {0, 0, 0});
    GameObject* b = Target("B", {0, 0, 0.5f});
    Step();
    Take();
    rt.Destroy(b);
    Step(); // still present in this frame's step; removed at its end
    EXPECT_EQ(world().colliderCount(), 1u);
    Step();
    EXPECT_EQ(world().overlapCount(), 0u);
    // A copy of the same template-like object is a new collider with a higher id.
    GameObject* c = Target("C", {0, 0, 0.5f});
    Step();
    EXPECT_EQ(Take(), (Log{"A<-C", "C<-A"}));
    EXPECT_GT(c->GetComponent<Collider>()->colliderId(),
              rt.Find("A")->GetComponent<Collider>()->colliderId());
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// The broad phase misses nothing and invents nothing, however full the field: in a crowd of
// spheres and boxes of many sizes (touching pairs, one ground-long box, far strays), the pairs
// entered are exactly those whose shapes overlap, each once, in id order.
TEST_F(PhysicsTest, CrowdedFieldEntersExactlyTheOverlappingPairs) {
    std::vector<Collider*> colliders;
    uint32_t seed = 12345;
    auto next = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 300; ++i) {
        GameObject* o = Object("S" + std::to_string(i), {0, next(-6, 6), next(-40, 40)});
        colliders.push_back(Sphere(o, next(0.05f, i % 10 == 0 ? 3.0f : 0.6f)));
    }
    for (int i = 0; i < 60; ++i) {
        GameObject* o = Object("B" + std::to_string(i), {0, next(-6, 6), next(-40, 40)});
        colliders.push_back(Box(o, {1, next(0.1f, 2), next(0.1f, 4)}));
    }
    colliders.push_back(Box(Object("Ground", {0, -5, 0}), {1, 0.5f, 100}));
    colliders.push_back(Sphere(Object("Stray", {0, 500, 9000}), 1));
    // Two that exactly touch.
    colliders.push_back(Sphere(Object("T1", {0, 20, 0}), 1));
    colliders.push_back(Sphere(Object("T2", {0, 20, 2}), 1));
    for (Collider* c : colliders)
        c->gameObject().AddComponent<ContactLog>();
    Step();

    std::vector<std::pair<uint64_t, uint64_t>> expected;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            physics::ColliderShape a, b;
            colliders[i]->WriteShape(a);
            colliders[j]->WriteShape(b);
            if (physics::Overlaps(a, b))
                expected.emplace_back(
                    std::min(colliders[i]->colliderId(), colliders[j]->colliderId()),
                    std::max(colliders[i]->colliderId(), colliders[j]->colliderId()));
        }
    std::sort(expected.begin(), expected.end());
    ASSERT_GT(expected.size(), 100u) << "the field is crowded";
    auto nameOf = [&](uint64_t id) {
        for (Collider* c : colliders)
            if (c->colliderId() == id) return c->gameObject().name();
        return std::string("?");
    };
    Log log;
    for (auto [lo, hi] : expected) {
        log.push_back(nameOf(lo) + "<-" + nameOf(hi));
        log.push_back(nameOf(hi) + "<-" + nameOf(lo));
    }
    EXPECT_EQ(Take(), log);
    EXPECT_EQ(world().overlapCount(), expected.size());
    // A second test finds the same set again and enters nothing new.
    Step();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(world().overlapCount(), expected.size());
}

} // namespace
} // namespace physics_test
