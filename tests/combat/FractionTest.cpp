// Sides: members in registration order, the limit sum, and members leaving on destruction.
#include "combat/Fraction.h"

#include "CombatProbes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class FractionTest : public RuntimeFixture {
protected:
    // The tag is in place before the component is added, so the side never exists untagged. The
    // reference stays usable because the object belongs to the runtime, not to this helper.
    Fraction& Side(const std::string& tag) {
        GameObject* o = rt.CreateObject("Side " + tag);
        o->setTag(tag);
        return *o->AddComponent<Fraction>();
    }
    // The default health of 10 is matched to the Damage(10) used below: one such hit uses the
    // armor up exactly.
    ProbeTarget& Member(int limit, float health = 10) {
        auto* t = rt.CreateObject("Target")->AddComponent<ProbeTarget>();
        t->limit = limit;
        t->armor.health = health;
        return *t;
    }
    // Unwraps the handles into plain pointers, keeping order and duplicates, so that a whole side
    // compares with a literal list in one check.
    static std::vector<Target*> Members(const Fraction& side) {
        std::vector<Target*> out;
        for (auto& r : side.units())
            out.push_back(r.get());
        return out;
    }
};

TEST_F(FractionTest, MembersAreListedInOrderAndLimitIsTheirSum) {
    Fraction& side = Side("Enemy");
    ProbeTarget &a = Member(2), &b = Member(3), &c = Member(5);
    side.AddUnit(a);
    side.AddUnit(b);
    side.AddUnit(c);
    EXPECT_EQ(Members(side), (std::vector<Target*>{&a, &b, &c}));
    EXPECT_EQ(side.limit(), 10);
    // Taking out the middle one shows that the others keep their order, and that its own share
    // goes from the sum: 10 - 3 = 7.
    side.RemoveUnit(b);
    EXPECT_EQ(Members(side), (std::vector<Target*>{&a, &c}));
    EXPECT_EQ(side.limit(), 7);
}

TEST_F(FractionTest, DestroyedMemberLeavesAtOnce) {
    Fraction& side = Side("Enemy");
    ProbeTarget &a = Member(2), &b = Member(3);
    side.AddUnit(a);
    side.AddUnit(b);
    // A later subscriber of the same destruction already sees the side without it.
    std::vector<Target*> seen;
    // Subscribed after AddUnit on purpose: the side's own reaction to the destruction comes first,
    // so the list copied here must already lack a.
    a.onDestroyed.Subscribe(nullptr, 1, [&](Target&) { seen = Members(side); });
    a.Hit(Damage(10), {});
    ASSERT_EQ(a.destroyed, 1);
    EXPECT_EQ(Members(side), (std::vector<Target*>{&b}));
    EXPECT_EQ(seen, (std::vector<Target*>{&b}));
    EXPECT_EQ(side.limit(), 3);
}

// One destruction has to clear both entries and both shares of the limit, 4 + 4 = 8 down to 0.
// Dropping a single entry would leave 4 and a listed target that is gone.
TEST_F(FractionTest, TargetAddedTwiceIsListedTwiceAndRemovedTwiceOnDestruction) {
    Fraction& side = Side("Enemy");
    ProbeTarget& a = Member(4);
    side.AddUnit(a);
    side.AddUnit(a);
    EXPECT_EQ(Members(side), (std::vector<Target*>{&a, &a}));
    EXPECT_EQ(side.limit(), 8);
    a.Destroy();
    EXPECT_TRUE(side.units().empty());
    EXPECT_EQ(side.limit(), 0);
}

// Removal must also end the side's interest in the target. If the later destruction took the 4 off
// a second time, the limit would read 1 - 4 = -3.
TEST_F(FractionTest, RemovedMemberIsNoLongerFollowed) {
    Fraction& side = Side("Enemy");
    ProbeTarget &a = Member(4), &b = Member(1);
    side.AddUnit(a);
    side.AddUnit(b);
    side.RemoveUnit(a);
    a.Destroy();
    EXPECT_EQ(Members(side), (std::vector<Target*>{&b}));
    EXPECT_EQ(side.limit(), 1);
}

// The limit may change only when an entry really leaves. Subtracting blindly would give 4 - 6 = -2
// after the stranger, and then -6 and -10 after the two removals of a.
TEST_F(FractionTest, RemovingATargetThatIsNotAMemberKeepsTheLimitTheMembersSum) {
    Fraction& side = Side("Enemy");
    ProbeTarget &a = Member(4), &stranger = Member(6);
    side.AddUnit(a);
    side.RemoveUnit(stranger);
    side.RemoveUnit(a);
    side.RemoveUnit(a);
    EXPECT_TRUE(side.units().empty());
    EXPECT_EQ(side.limit(), 0);
}

TEST_F(FractionTest, EnemiesAreTheOpposingSidesOwnList) {
    Fraction& player = Side("Player");
    Fraction& enemy = Side("Enemy");
    EXPECT_TRUE(player.enemies().empty()); // no enemy linked yet
    player.enemy = &enemy;
    // Addresses are compared, not contents: enemies() hands out the other side's list itself, so a
    // unit that joins later shows up without linking again.
    EXPECT_EQ(&player.enemies(), &enemy.units());
    ProbeTarget& a = Member(1);
    enemy.AddUnit(a);
    ASSERT_EQ(player.enemies().size(), 1u);
    EXPECT_EQ(player.enemies()[0].get(), &a);
}

TEST_F(FractionTest, FindTakesTheFirstSideOrTheFirstWithTheExactTag) {
    EXPECT_EQ(Fraction::Find(), nullptr);
    EXPECT_EQ(Fraction::Find("Enemy"), nullptr);
    Fraction& player = Side("Player");
    Fraction& enemy = Side("Enemy");
    // A second side with the same tag, so that the lookup below has to prefer the one registered
    // first.
    Side("Enemy");
    EXPECT_EQ(Fraction::Find(), &player);
    EXPECT_EQ(Fraction::Find("Enemy"), &enemy);
    EXPECT_EQ(Fraction::Find("enemy"), nullptr);
    EXPECT_EQ(Fraction::Find(""), nullptr);
}

} // namespace
