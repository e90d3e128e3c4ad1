// The General: the crews' questions answered from its side and its control point, and the units
// of its spawners taken into its side with every crew commanded.
#include "crews/General.h"

#include "CrewFixture.h"
#include "crews/Junior.h"
#include "engine/core/FieldCodecs.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class ProbeCrew : public Junior {
    SKY_COMPONENT(ProbeCrew, Junior)
};
SKY_REFLECT(ProbeCrew) {}

class GeneralTest : public CrewFixture {
protected:
    // A unit of the general's side as an airship is built: crews on its object and children.
    CrewFoe& Unit(int crews, bool inactiveCrew = false) {
        GameObject* o = rt.CreateObject("Unit");
        if (crews > 0) o->AddComponent<ProbeCrew>();
        for (int i = 1; i < crews; ++i) {
            GameObject* child = rt.CreateObject("Crew");
            child->transform().SetParent(&o->transform(), false);
            child->AddComponent<ProbeCrew>();
        }
        if (inactiveCrew) {
            GameObject* child = rt.CreateObject("Off duty");
            child->transform().SetParent(&o->transform(), false);
            child->AddComponent<ProbeCrew>();
            child->SetActive(false);
        }
        return *o->AddComponent<CrewFoe>();
    }
    static std::vector<Commander*> CommandersOf(Target& unit) {
        std::vector<Commander*> out;
        for (Junior* j : unit.gameObject().GetComponentsInChildren<Junior>(true))
            out.push_back(j->commander.get());
        return out;
    }
};

TEST_F(GeneralTest, SpawnedUnitJoinsTheSideAndEveryCrewIsCommanded) {
    auto* spawner = rt.CreateObject("Spawner")->AddComponent<UnitSpawner>();
    general->unitSpawners = {spawner};
    Frame(); // the general subscribes before its first frame

    CrewFoe& airship = Unit(3);
    spawner->UnitSpawned(airship);
    EXPECT_EQ(CommandersOf(airship), (std::vector<Commander*>{general, general, general}));
    ASSERT_EQ(ours->units().size(), 1u);
    EXPECT_EQ(ours->units()[0].get(), &airship);

    // A unit without a crew still joins; a crew off duty is left for the spawn that wakes it.
    CrewFoe& wreck = Unit(0);
    CrewFoe& ship = Unit(1, true);
    spawner->UnitSpawned(wreck);
    spawner->UnitSpawned(ship);
    EXPECT_EQ(CommandersOf(ship), (std::vector<Commander*>{general, nullptr}));
    EXPECT_EQ(ours->units().size(), 3u);
}

TEST_F(GeneralTest, AnswersFromTheEnemySideAndItsControlPoint) {
    Target& a = Foe(Armor::Type::Vehicles, {0, 0, 1});
    EXPECT_EQ(&general->GetEnemies(), &theirs->units()); // the live list, not a copy
    Target& b = Foe(Armor::Type::Aircraft, {0, 0, 2});
    ASSERT_EQ(general->GetEnemies().size(), 2u);
    EXPECT_EQ(general->GetEnemies()[1].get(), &b);
    Kill(a);
    EXPECT_EQ(general->GetEnemies().size(), 1u);
    // A rally point sends every crew to the same place.
    EXPECT_EQ(general->GetAttackPoint({0, 3, -20}), Vec3(0, 0, 50));
    EXPECT_EQ(general->GetAttackPoint({0, -3, 80}), Vec3(0, 0, 50));
}

TEST_F(GeneralTest, FindEnemyWithMaskTakesTheFirstOfTheClassesInReach) {
    constexpr int VEHICLES = 1 << 2, AIRCRAFT = 1 << 3;
    Target& farPlane = Foe(Armor::Type::Aircraft, {0, 0, 3});
    Target& tank = Foe(Armor::Type::Vehicles, {0, 0, 4});
    Target& plane = Foe(Armor::Type::Aircraft, {0, 0, 1});
    auto* crew = rt.CreateObject("Crew")->AddComponent<ProbeCrew>();
    const struct {
        const char* name;
        float radius;
        int mask;
        Target* found;
    } cases[] = {
        {"first in list order, not the nearest", 5, AIRCRAFT, &farPlane},
        {"class filter", 5, VEHICLES, &tank},
        {"radius is strict", 4, VEHICLES, nullptr},
        {"only the near plane in reach", 2, AIRCRAFT | VEHICLES, &plane},
        {"no class wanted", 5, 0, nullptr},
    };
    EXPECT_EQ(crew->FindEnemyWithMask({0, 0, 0}, 5, AIRCRAFT), nullptr); // no commander yet
    crew->InitComander(*general);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(crew->FindEnemyWithMask({0, 0, 0}, c.radius, c.mask), c.found);
    }
}

} // namespace
