// Spawn places: the order of a list, the slots of a zone, the point ahead of the player's plane,
// and an empty list as a data error that gives no place at run time.
#include "../player/FakePlane.h"
#include "engine/core/Random.h"
#include "player/Player.h"
#include "spawning/PlayerPoint.h"
#include "spawning/SpawnPoint.h"
#include "spawning/SpawnPoints.h"
#include "spawning/SpawnZone.h"
#include "world/Landscape.h"

#include <glm/geometric.hpp>
#include <set>

using engine::Transform;
using engine::Vec3;

namespace {

// Adds a ready list of points to the plane fixture, whose FakePlane and Player serve the
// PlayerPoint test.
class SpawnPlacesTest : public PlaneFixture {
protected:
    // Point i stands at z = i, so the z of a returned place names the point that was picked.
    SpawnPoints* ThreePoints(bool random) {
        SpawnPoints* s = Make("Points")->AddComponent<SpawnPoints>();
        s->random = random;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* p = Make("P" + std::to_string(i));
            p->transform().setPosition({0, 0, static_cast<float>(i)});
            s->points.emplace_back(&p->transform());
        }
        return s;
    }
};

TEST_F(SpawnPlacesTest, SpawnPointGivesItsOwnNode) {
    SpawnPoint* p = Make("Here")->AddComponent<SpawnPoint>();
    EXPECT_EQ(p->GetSpawnLocation(), &p->transform());
}

TEST_F(SpawnPlacesTest, PointsInTurnCycleFromTheFirst) {
    SpawnPoints* s = ThreePoints(false);
    std::vector<float> order;
    // Seven calls are two full rounds and one more, so the step from the last point back to the
    // first is seen twice.
    for (int i = 0; i < 7; ++i)
        order.push_back(s->GetSpawnLocation()->position().z);
    EXPECT_EQ(order, (std::vector<float>{0, 1, 2, 0, 1, 2, 0}));
}

TEST_F(SpawnPlacesTest, RandomPointsReachEveryPointAndNoOther) {
    // A fixed seed makes the draws repeat from run to run, so the test cannot fail by chance now
    // and then.
    engine::Random::Seed(7);
    SpawnPoints* s = ThreePoints(true);
    std::set<float> seen;
    // The set drops repeats: a point never drawn would leave it short, and a place outside the
    // list would add a value.
    for (int i = 0; i < 200; ++i)
        seen.insert(s->GetSpawnLocation()->position().z);
    EXPECT_EQ(seen, (std::set<float>{0, 1, 2}));
}

TEST_F(SpawnPlacesTest, EmptyPointsAreADataErrorAndGiveNoPlace) {
    // Both ways of choosing must cope with an empty list; callers get null and have to check for
    // it.
    for (bool random : {false, true}) {
        SpawnPoints* s = Make("Points")->AddComponent<SpawnPoints>();
        s->random = random;
        EXPECT_EQ(s->GetSpawnLocation(), nullptr);
        ASSERT_EQ(Problems(*s).size(), 1u);
        EXPECT_NE(Problems(*s)[0].find("points"), std::string::npos);
    }
}

// Slots run from -range to +range in steps of sector, both ends included, so there are 2 * range /
// sector + 1 of them: 10 / 2 + 1 = 6 in the first case, 11 in the second, and a single one for
// range 0.
TEST_F(SpawnPlacesTest, ZoneSlotsSpanTheRangeSectorApart) {
    struct Case {
        float range, sector;
        std::set<float> slots; // relative to the zone along z
    };
    const Case cases[] = {
        {5, 2, {-5, -3, -1, 1, 3, 5}},
        {5, 1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
        {0, 1, {0}},
    };
    engine::Random::Seed(3);
    for (const Case& c : cases) {
        SpawnZone* z = Make("Zone")->AddComponent<SpawnZone>();
        z->setPosition({0, 4, 100});
        z->range = c.range;
        z->sector = c.sector;
        z->offset = {0, 1, 0};
        // Range, sector and offset are set before this first frame, and the sector count is read
        // after it.
        Frames(1);
        EXPECT_EQ(z->sectorCount(), static_cast<int>(c.slots.size()));
        std::set<float> seen;
        // Enough draws to reach each of at most 11 slots.
        for (int i = 0; i < 400; ++i) {
            Vec3 p = z->GetSpawnLocation()->position();
            // The values are small whole numbers, which floats hold exactly, so comparing the sets
            // without a tolerance works.
            seen.insert(p.z - 100);
            EXPECT_FLOAT_EQ(p.y, 4 + 1); // no landscape: the height is kept, offset added
        }
        EXPECT_EQ(seen, c.slots) << "range " << c.range << " sector " << c.sector;
        // Taken away at once, so that the next case does not run beside this zone.
        rt.DestroyImmediate(&z->gameObject());
    }
}

TEST_F(SpawnPlacesTest, ZoneSlotStandsOnTheGround) {
    engine::GameObject* ground = Make("Ground");
    ground->setTag(Landscape::TAG);
    Landscape* l = ground->AddComponent<Landscape>();
    l->calculateAtStart = true;
    // Both ends of the ground have height 2, so the result is the same for whichever slot is
    // drawn.
    Make("A", ground)->transform().setPosition({0, 2, -50});
    Make("B", ground)->transform().setPosition({0, 2, 50});
    SpawnZone* z = Make("Zone")->AddComponent<SpawnZone>();
    z->setPosition({0, 30, 0});
    // Added to the ground's height, not the zone's own 30: 2 + 0.5 = 2.5.
    z->offset = {0, 0.5f, 0};
    Frames(1);
    EXPECT_NEAR(z->GetSpawnLocation()->position().y, 2.5f, 1e-4);
}

TEST_F(SpawnPlacesTest, ZoneWithoutAUsableSectorIsADataErrorAndKeepsOneSlot) {
    SpawnZone* z = Make("Zone")->AddComponent<SpawnZone>();
    // A zero sector cannot divide the range into slots. What remains is the slot at the low end, z
    // = -5 with the default range and the zone at z = 0.
    z->sector = 0;
    Frames(1);
    EXPECT_EQ(z->sectorCount(), 1);
    EXPECT_FLOAT_EQ(z->GetSpawnLocation()->position().z, -5);
    EXPECT_EQ(Problems(*z).size(), 1u);
}

TEST_F(SpawnPlacesTest, PlayerPointKeepsAheadOfThePlaneAlongZ) {
    Player* player = Make("Player")->AddComponent<Player>();
    PlayerPoint* point = Make("Point")->AddComponent<PlayerPoint>();
    point->range = 10;
    point->offset = {0, 1, 0};
    Frames(1);
    struct Case {
        Vec3 forward;
        float z;
    };
    // The point lies at the plane's z plus range * forward.z, with the plane at z = 20: level
    // flight gives 20 + 10 or 20 - 10, a vertical climb adds nothing, and a 45 degree climb adds
    // 10 * 0.7071. The height is the plane's 5 plus the offset's 1 whatever the direction.
    const Case cases[] = {{{0, 0, 1}, 30},
                          {{0, 0, -1}, 10},
                          {{0, 1, 0}, 20},
                          {glm::normalize(Vec3(0, 1, 1)), 20 + 7.0711f}};
    for (const Case& c : cases) {
        FakePlane* plane = LivePlane({0, 5, 20}, c.forward);
        // The plane changes while the point stays the same, so each call has to look up the
        // player's current plane.
        player->plane = plane;
        Vec3 p = point->GetSpawnLocation()->position();
        EXPECT_NEAR(p.z, c.z, 1e-3);
        EXPECT_NEAR(p.y, 6, 1e-4);
    }
    player->plane = nullptr; // the plane is gone: the last place stays
    Vec3 last = point->position();
    // Unlike an empty SpawnPoints, a point without a plane still returns a place, so callers get
    // no null here.
    EXPECT_EQ(point->GetSpawnLocation()->position(), last);
}

} // namespace
