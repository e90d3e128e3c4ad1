// The crews' search for an enemy near a point: the side's index along z must find exactly the
// member a walk of the whole list in order would, whatever the layout, and follow members as
// they move, join and leave.
#include "CombatProbes.h"
#include "combat/Fraction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;

namespace {

class TargetIndexTest : public RuntimeFixture {
protected:
    TargetIndexTest() {
        GameObject* o = rt.CreateObject("Ours");
        o->setTag("Friend");
        ours = o->AddComponent<Fraction>();
        GameObject* e = rt.CreateObject("Theirs");
        e->setTag("Enemy");
        theirs = e->AddComponent<Fraction>();
        ours->enemy = theirs;
    }
    ProbeTarget& Member(Vec3 at, Armor::Type type = Armor::Type::Aircraft) {
        auto* t = rt.CreateObject("Member")->AddComponent<ProbeTarget>();
        t->armor.health = 10;
        t->armor.type = type;
        t->transform().setPosition(at);
        theirs->AddUnit(*t);
        return *t;
    }
    // The first member in list order within `radius` of `p`, by a walk of the list.
    Target* Walk(Vec3 p, float radius, int mask) const {
        for (const Ref<Target>& r : theirs->units())
            if (Target* t = r.get();
                t && t->armor.CheckMask(mask) && glm::distance(t->position(), p) < radius)
                return t;
        return nullptr;
    }
    Target* Search(Vec3 p, float radius, int mask) const {
        return ours->FirstEnemy(p.z - radius, p.z + radius, [&](const Target& t) {
            return t.armor.CheckMask(mask) && glm::distance(t.position(), p) < radius;
        });
    }
    Fraction* ours = nullptr;
    Fraction* theirs = nullptr;
};

// Layouts from packed to spread (one cell, many cells, more cells than a merge takes), each
// searched around many points with radii from nothing to the whole field.
TEST_F(TargetIndexTest, FindsWhatAWalkOfTheListFinds) {
    struct Layout {
        int members;
        float length; // of the field along z
        float height;
    };
    const Layout layouts[] = {
        {1, 0, 0}, {12, 3, 1}, {60, 100, 14}, {200, 400, 10}, {300, 5000, 20}};
    const float radii[] = {0, 0.5f, 3, 10, 22, 150, 1e6f};
    const int all = ~0;
    const int planes = 1 << static_cast<int>(Armor::Type::Aircraft);
    Random::Seed(7);
    for (const Layout& l : layouts) {
        for (const Ref<Target>& r : std::vector<Ref<Target>>(theirs->units()))
            theirs->RemoveUnit(*r.get());
        for (int i = 0; i < l.members; ++i) {
            // Every third member shares the z of the one before: ties across list order.
            float z = i % 3 == 2 ? theirs->units().back()->position().z
                                 : Random::Range(-l.length / 2, l.length / 2);
            Member({0, Random::Range(-l.height / 2, l.height / 2), z},
                   i % 4 == 0 ? Armor::Type::Vehicles : Armor::Type::Aircraft);
        }
        for (int q = 0; q < 60; ++q) {
            Vec3 p{0, Random::Range(-l.height, l.height), Random::Range(-l.length, l.length)};
            for (float radius : radii)
                for (int mask : {all, planes}) {
                    SCOPED_TRACE(testing::Message() << l.members << " members over " << l.length
                                                    << ", radius " << radius << " at z " << p.z);
                    EXPECT_EQ(Search(p, radius, mask), Walk(p, radius, mask));
                }
        }
    }
}

TEST_F(TargetIndexTest, EarliestInListOrderWinsOverNearerOrLowerInZ) {
    ProbeTarget& far = Member({0, 0, 8});
    Member({0, 0, -8});
    Member({0, 0, 0.5f});
    EXPECT_EQ(Search({0, 0, 0}, 10, ~0), &far);
    // Stopping at a later member is the visitor's choice: it is offered all of them in order.
    std::vector<float> seen;
    ours->FirstEnemy(-10, 10, [&](const Target& t) {
        seen.push_back(t.position().z);
        return false;
    });
    EXPECT_EQ(seen, (std::vector<float>{8, -8, 0.5f}));
}

TEST_F(TargetIndexTest, FollowsMembersThatMoveJoinAndLeave) {
    Warm();
    Member({0, 0, -100}); // the cells start there: a's moves below cross cell bounds
    ProbeTarget& a = Member({0, 0, 0});
    ProbeTarget& b = Member({0, 0, 100});
    EXPECT_EQ(Search({0, 0, 0}, 2, ~0), &a);
    // Within the phase the index was built in, a member that moved less than its slack, into
    // the next cell and back over the other bound.
    a.transform().setPosition({0, 0, -3.5f});
    EXPECT_EQ(Search({0, 0, -3.5f}, 0.25f, ~0), &a);
    a.transform().setPosition({0, 0, 3.75f});
    EXPECT_EQ(Search({0, 0, 3.75f}, 0.25f, ~0), &a);
    a.transform().setPosition({0, 0, 3});
    // A jump across the field is seen from the next phase on.
    b.transform().setPosition({0, 0, -300});
    Frame();
    EXPECT_EQ(Search({0, 0, -300}, 1, ~0), &b);
    EXPECT_EQ(Search({0, 0, 100}, 5, ~0), nullptr);
    // Joining and leaving count at once, in the same phase.
    ProbeTarget& c = Member({0, 0, 50});
    EXPECT_EQ(Search({0, 0, 50}, 1, ~0), &c);
    theirs->RemoveUnit(c);
    EXPECT_EQ(Search({0, 0, 50}, 1, ~0), nullptr);
    // A member destroyed meanwhile is passed over, never touched.
    rt.Destroy(&a.gameObject());
    Frame();
    EXPECT_EQ(Search({0, 0, 3}, 1, ~0), nullptr);
}

TEST_F(TargetIndexTest, MemberOffTheAxisOrBoundsNotANumberFallBackToTheWalk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ProbeTarget& lost = Member({0, 0, inf});
    ProbeTarget& here = Member({0, 0, 1});
    int offered = 0;
    ours->FirstEnemy(0, 2, [&](const Target&) { return ++offered, false; });
    EXPECT_EQ(offered, 2); // the member at infinity is offered too: only the walk is exact
    EXPECT_EQ(ours->FirstEnemy(nan, nan, [&](const Target& t) { return &t == &here; }), &here);
    EXPECT_EQ(ours->FirstEnemy(-inf, inf, [&](const Target& t) { return &t == &lost; }), &lost);
    // Without an enemy side nobody is offered.
    ours->enemy = nullptr;
    EXPECT_EQ(ours->FirstEnemy(-inf, inf, [](const Target&) { return true; }), nullptr);
}

} // namespace
