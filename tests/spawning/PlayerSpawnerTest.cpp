// Player spawning: the stored plane type picks the template (a bad stored value flies plane 0),
// the plane stands where the spawn area points at the moment of the call, and a template list
// shorter than the plane list is a data error.
#include "spawning/PlayerSpawner.h"

#include "../player/FakePlane.h"
#include "flight/DynamicCamera.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "spawning/PlayerStartPosition.h"
#include "spawning/SpawnPoint.h"

using engine::Vec3;

namespace {

class PlayerSpawnerTest : public PlaneFixture {
protected:
    void SetUp() override {
        place = Make("Start")->AddComponent<SpawnPoint>();
        spawner = Make("PlayerSpawner")->AddComponent<PlayerSpawner>();
        spawner->prefabs = {PlaneTemplate("Biplane"), PlaneTemplate("Triplane"),
                            PlaneTemplate("Monoplane")};
        spawner->spawnArea = place;
    }
    // The name of the plane a mission start makes with the store as it is.
    std::string Spawned() {
        Target* t = spawner->SpawnPlayer(Player::planeType());
        return t ? t->name() : "none";
    }
    SpawnPoint* place = nullptr;
    PlayerSpawner* spawner = nullptr;
};

TEST_F(PlayerSpawnerTest, StoredPlaneTypePicksTheTemplate) {
    struct Case {
        const char* what;
        int stored; // -1: key absent
        const char* plane;
    };
    const Case cases[] = {
        {"fresh install", -1, "Biplane"}, {"first", 0, "Biplane"},
        {"last", 2, "Monoplane"},         {"one past the list", 3, "Biplane"},
        {"far outside", 57, "Biplane"},   {"negative", -4, "Biplane"},
        {"middle", 1, "Triplane"},
    };
    for (const Case& c : cases) {
        store().DeleteKey(Player::PLANE_TYPE_KEY);
        if (c.stored != -1) Player::setPlaneType(c.stored);
        EXPECT_EQ(Spawned(), c.plane) << c.what;
    }
}

TEST_F(PlayerSpawnerTest, PlaneStandsWhereTheAreaPointsAtTheStart) {
    place->setPosition({0, 2, 3});
    Frames(2);
    place->setPosition({0, 6, -40}); // moved after the scene loaded
    place->setForward({0, 0, -1});
    std::vector<Target*> heard;
    spawner->onUnitSpawned.Subscribe(nullptr, 1, [&](Target& t) { heard.push_back(&t); });
    Target* plane = spawner->SpawnPlayer(0);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(heard, std::vector<Target*>{plane});
    EXPECT_NEAR(glm::distance(plane->position(), Vec3(0, 6, -40)), 0, 1e-5);
    EXPECT_NEAR(plane->forward().z, -1, 1e-5);
}

TEST_F(PlayerSpawnerTest, NothingToSpawnRaisesNothing) {
    int heard = 0;
    spawner->onUnitSpawned.Subscribe(nullptr, 1, [&](Target&) { ++heard; });
    spawner->spawnArea = nullptr;
    EXPECT_EQ(spawner->SpawnPlayer(0), nullptr);
    spawner->spawnArea = place;
    spawner->prefabs.clear();
    EXPECT_EQ(spawner->SpawnPlayer(0), nullptr);
    EXPECT_EQ(heard, 0);
}

TEST_F(PlayerSpawnerTest, TemplatesForEveryPlaneOfTheListAreChecked) {
    engine::GameObject* o = Make("Planes");
    o->setTag(AirplaneData::TAG);
    AirplaneData* list = o->AddComponent<AirplaneData>();
    list->airplaneList.resize(3);
    EXPECT_TRUE(Problems(*spawner).empty());
    list->airplaneList.resize(4);
    auto problems = Problems(*spawner);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("3 templates for the 4 planes"), std::string::npos) << problems[0];
    spawner->prefabs.clear();
    spawner->spawnArea = nullptr;
    EXPECT_EQ(Problems(*spawner).size(), 3u); // empty, no area, short of the list
}

TEST_F(PlayerSpawnerTest, StartPositionPlacesThePlayersCamera) {
    DynamicCamera* camera = Make("Camera")->AddComponent<DynamicCamera>();
    Player* player = Make("Player")->AddComponent<Player>();
    player->dynamicCamera = camera;
    Make("StartPosition")->AddComponent<PlayerStartPosition>()->point = {0, 4, 12};
    Frames(1);
    EXPECT_EQ(camera->position(), Vec3(0, 4, 12));
}

} // namespace
