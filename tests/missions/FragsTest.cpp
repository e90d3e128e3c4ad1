// Frag bonuses: what the player's hits earn on a target, what its destruction pays, and the
// player's score and medals that follow.
#include "engine/core/FieldCodecs.h"
#include "missions/FragBonus.h"
#include "player/Player.h"
#include "support/RuntimeFixture.h"

namespace {

using FragType = FragsController::FragType;

// A target that takes the standard hit and is destroyed when its armor runs out; its armor
// comes back whole for the next life, as a pooled unit's does.
class FragTarget : public Target {
    SKY_COMPONENT(FragTarget, Target)

public:
    // A true result from StandardHit is the one way to Destroy here, so a single hit ends at most
    // one life, however large the overkill.
    void Hit(const Damage& damage, engine::Vec3 point) override {
        if (StandardHit(damage, point)) Destroy();
    }
    // The base runs while the armor is still spent, and only then is it made whole. Without the
    // reset the next life would begin with no armor left.
    void Destroy() override {
        Target::Destroy();
        armor.ResetInjury();
    }
};
SKY_REFLECT(FragTarget) {}

class FragsTest : public RuntimeFixture {
protected:
    FragsTest() {
        controller = Make("Frags")->AddComponent<FragsController>();
        controller->id = Player::id;
        controller->onAddedFragBonus.Subscribe(
            nullptr, 1, [this](FragType type, int points) { paid.emplace_back(type, points); });
    }
    // Replaces target, so HitBy reaches the newest one and leaves earlier targets alone. The tests
    // step a frame between this call and the first hit.
    FragBonus* Bonus(int points, bool assist, float health) {
        engine::GameObject* o = Make("Target");
        target = o->AddComponent<FragTarget>();
        target->armor.type = Armor::Type::Vehicles;
        target->armor.health = health;
        auto* b = o->AddComponent<FragBonus>();
        b->target = target;
        b->fragType = FragType::Tank;
        b->points = points;
        b->enableAssist = assist;
        return b;
    }
    void HitBy(int who, float amount) { target->Hit(Damage(0, 0, amount, 0, who), {}); }
    int Paid() const {
        int sum = 0;
        for (auto& [type, points] : paid)
            sum += points;
        return sum;
    }
    FragsController* controller = nullptr;
    FragTarget* target = nullptr;
    std::vector<std::pair<FragType, int>> paid;
};

TEST_F(FragsTest, BonusPaysForThePlayersShareOfTheDamage) {
    constexpr int P = Player::id, ALLY = 0;
    // Armor is 50 in each case. With assist on, a hit pays its share of that: 20 of 50 from 100
    // points is 40, and two such hits make 80. From one point, 49 of 50 is 0.98, and the case
    // expects 0 although the shares add up to the whole. With assist off, one touch by the player
    // is worth the full points.
    struct Case {
        const char* name;
        int points;
        bool assist;
        std::vector<std::pair<int, float>> hits; // (owner, amount) until the target falls
        int expected;
    };
    const Case cases[] = {
        {"a touch pays in full", 30, false, {{P, 0.1f}, {ALLY, 50}}, 30},
        {"shares of 20 and 20, an ally's 10", 100, true, {{P, 20}, {P, 20}, {ALLY, 10}}, 80},
        {"one point for one hit below the whole", 1, true, {{P, 49}, {P, 1}}, 0},
        {"one point for a one-shot kill", 1, true, {{P, 50}}, 1},
        {"overkill counts as the whole", 100, true, {{P, 40}, {P, 500}}, 100},
        {"nobody's hits but others'", 30, false, {{ALLY, 50}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paid.clear();
        FragBonus* b = Bonus(c.points, c.assist, 50);
        Frames(1);
        for (auto [who, amount] : c.hits)
            HitBy(who, amount);
        EXPECT_EQ(Paid(), c.expected);
        EXPECT_EQ(b->assistPoints(), 0) << "cleared with the destruction";
        if (c.expected > 0) {
            ASSERT_EQ(paid.size(), 1u);
            EXPECT_EQ(paid[0].first, FragType::Tank);
        }
    }
}

TEST_F(FragsTest, APooledTargetStartsItsNextLifeAtNothing) {
    Bonus(50, false, 10);
    Frames(1);
    HitBy(Player::id, 10);
    // Destroy has made the armor whole, so this hit of 10 kills again. With assist off, one touch
    // left over from the first life would pay the full 50 and make a second payment.
    HitBy(0, 10);
    EXPECT_EQ(paid.size(), 1u) << "the second life was not the player's";
}

TEST_F(FragsTest, WithoutAControllerNothingIsEarned) {
    rt.DestroyImmediate(&controller->gameObject());
    FragBonus* b = Bonus(50, false, 10);
    Frames(1);
    EXPECT_TRUE(target->onHit.empty());
    // Half the armor is left after this hit, so the 0 points below cannot come from the clearing
    // at destruction.
    HitBy(Player::id, 5);
    EXPECT_EQ(b->assistPoints(), 0);
}

TEST_F(FragsTest, ThePlayerScoresEveryFragAndOwnsTheControllersId) {
    // 0 is the id the other tests give an ally. The player must put its own there within the
    // frame, or the hit would earn nothing; 30 for the hit and 5 added directly make 35.
    controller->id = 0;
    auto* player = Make("Player")->AddComponent<Player>();
    player->fragController = controller;
    Bonus(30, false, 10);
    Frames(1);
    EXPECT_EQ(controller->id, Player::id);
    HitBy(Player::id, 10);
    controller->AddFragBonus(FragType::Other, 5);
    EXPECT_EQ(player->score(), 35);
}

TEST_F(FragsTest, MedalCountSumsEveryRegisteredSource) {
    const int before = Player::medalCount();
    // Static because the source outlives the test, and a lambda without captures could not reach
    // an ordinary local.
    static int achievements = 0;
    Player::AddMedalSource([] { return achievements; });
    achievements = 7;
    std::vector<int> told;
    Player::onMedalCountUpdated.Subscribe(nullptr, 3, [&](int n) { told.push_back(n); });
    Player::UpdateMedalCount();
    // The handler refers to the local list, so it must go before the test returns.
    Player::onMedalCountUpdated.Unsubscribe(nullptr, 3);
    EXPECT_EQ(told, std::vector<int>{before + 7});
    achievements = 0; // the source stays registered for the rest of the run
}

} // namespace
