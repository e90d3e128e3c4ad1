// The wingman: targets around the player, attacks from nearer the height-0 line, and otherwise
// keeps formation beside the player.
#include "crews/FriendlyPilot.h"

#include "CrewFixture.h"
#include "player/Player.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FriendlyPilotTest : public CrewFixture {
protected:
    FriendlyPilotTest() {
        wingman = rt.CreateObject("Wingman")->AddComponent<FriendlyPilot>();
        wingman->InitComander(*general);
        player = rt.CreateObject("Player plane")->AddComponent<Airplane>();
    }
    // The command of a level wingman at the origin heading for +z.
    Vec3 Steer() { return wingman->UpdateBehaviour({0, 0, 0}, {0, 0, 1}); }

    FriendlyPilot* wingman = nullptr;
    Airplane* player = nullptr;
};

TEST_F(FriendlyPilotTest, LooksForTargetsAroundThePlayersPlane) {
    player->setPosition({0, 0, 30});
    // 28 from the wingman (out of its vision) but 2 from the player (too close to the player).
    Foe(Armor::Type::Aircraft, {0, 0, 28});
    Target& nearPlayer = Foe(Armor::Type::Vehicles, {0, 0, 40}); // 10 from the player
    Foe(Armor::Type::Aircraft, {0, 0, 8});                       // 8 from the wingman only
    wingman->playerPlane = player;
    wingman->UpdateTarget({0, 0, 0});
    EXPECT_EQ(wingman->target.get(), &nearPlayer);

    wingman->playerPlane = nullptr; // without a player: around its own plane
    wingman->UpdateTarget({0, 0, 0});
    EXPECT_EQ(wingman->target->position(), Vec3(0, 0, 8));
}

TEST_F(FriendlyPilotTest, AttacksFromOneUnitNearerTheHeightZeroLine) {
    // 3 ahead: the offset of 1 decides whether the nose is within the cone.
    const struct {
        const char* name;
        Vec3 targetAt;
        Vec3 expected;
    } cases[] = {
        {"above: aim 1 lower, 9.5 degrees up", {0, 1.5f, 3}, STRAIGHT},
        {"below: aim 1 higher", {0, -1.5f, 3}, STRAIGHT},
        {"high above: still above after the offset", {0, 3, 3}, UP},
        {"on the line: aim 1 higher", {0, 0, 3}, UP},
    };
    wingman->playerPlane = player;
    player->setPosition({0, -4, 3}); // formation would dive: the target must take precedence
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        wingman->target = &Foe(Armor::Type::Aircraft, c.targetAt);
        EXPECT_EQ(Steer(), c.expected);
    }
}

TEST_F(FriendlyPilotTest, WithoutALiveTargetItKeepsFormationBesideThePlayer) {
    const struct {
        const char* name;
        Vec3 playerAt;
        Vec3 expected;
    } cases[] = {
        {"player above: 2 below it", {0, 2, 5}, STRAIGHT},
        {"player below: 2 above it", {0, -2, 5}, STRAIGHT},
        {"player on the line: 2 above it", {0, 0, 5}, UP},
        {"player high: still above", {0, 4, 5}, UP},
    };
    wingman->playerPlane = player;
    Target& dead = Foe(Armor::Type::Aircraft, {0, -4, 5});
    Kill(dead);
    wingman->target = &dead;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->setPosition(c.playerAt);
        EXPECT_EQ(Steer(), c.expected);
    }
    // Neither target nor player: the commander's attack point.
    wingman->playerPlane = nullptr;
    rally->setPosition({0, -10, 5});
    EXPECT_EQ(Steer(), DOWN);
}

TEST_F(FriendlyPilotTest, TakesThePlayersPlaneBeforeItsFirstFrame) {
    auto* record = rt.CreateObject("Player")->AddComponent<Player>();
    record->plane = player;
    Frame();
    EXPECT_EQ(wingman->playerPlane.get(), player);
}

} // namespace
