// The player: what happens, in order, when its plane is spawned and destroyed; listeners that
// follow the plane; the sound listener riding along; the plane list's unlock flags.
#include "player/Player.h"

#include "FakePlane.h"
#include "engine/core/FieldCodecs.h"
#include "flight/DynamicCamera.h"
#include "player/AirplaneData.h"
#include "player/PlayerAudioListener.h"
#include "player/PlayerHud.h"
#include "spawning/PlayerSpawner.h"
#include "spawning/SpawnPoint.h"

using engine::Vec3;

namespace {

// Shared by the HUD and the listeners, so that one sequence shows the order of calls between them
// as well as within each.
std::vector<std::string> g_log;

class LogHud : public engine::Behaviour, public PlayerHud {
    SKY_COMPONENT(LogHud, engine::Behaviour)

public:
    // Starts at -1, so a score of 0 set by the player can be told from no score set at all.
    int score = -1;
    void Show() override { g_log.push_back("hud.show"); }
    void Hide() override { g_log.push_back("hud.hide"); }
    // Kept out of g_log, since the tests compare the whole log and a score update would break the
    // match.
    void SetScore(int value) override { score = value; }
};
SKY_REFLECT(LogHud) {}

class LogListener : public PlayerListener {
    SKY_COMPONENT(LogListener, PlayerListener)

public:
    std::string label;
    engine::Ref<Target> current;
    void OnUnitSet(AObject* listened) override {
        Target* plane = dynamic_cast<Target*>(listened);
        // The cast of null is null, so this fails only when a listener is given an object that is
        // not a Target.
        EXPECT_EQ(plane != nullptr, listened != nullptr) << "the player's plane is a target";
        current = plane;
        // The id is read at the moment of the call, so an entry such as "bars.plane id=1" also
        // shows that the id was set before the listener was told.
        g_log.push_back(label + (plane ? ".plane id=" + std::to_string(plane->id) : ".none"));
    }
};
SKY_REFLECT(LogListener) {}

class PlayerTest : public PlaneFixture {
protected:
    // Builds the player with its listeners as child objects, then the HUD, camera and spawner, and
    // runs one frame before the spawner gets the player. No plane exists yet: each test spawns its
    // own.
    void SetUp() override {
        g_log.clear();
        engine::GameObject* o = Make("Player");
        player = o->AddComponent<Player>();
        first = Make("Bars", o)->AddComponent<LogListener>();
        first->label = "bars";
        second = Make("Marks", o)->AddComponent<LogListener>();
        second->label = "marks";
        Make("Hidden", o)->SetActive(false);
        // A listener under the player on a switched-off object. It has no label, and the exact
        // logs and the count of two listeners fail if it is ever included.
        Make("Hidden", o)->AddComponent<LogListener>()->gameObject().SetActive(false);
        hud = Make("HUD")->AddComponent<LogHud>();
        player->hud = hud;
        camera = Make("Camera")->AddComponent<DynamicCamera>();
        player->dynamicCamera = camera;
        spawner = Make("Spawner")->AddComponent<PlayerSpawner>();
        // The only template, so index 0 is the one the tests pass to SpawnPlayer.
        spawner->prefabs = {PlaneTemplate("Biplane")};
        spawner->spawnArea = Make("Start")->AddComponent<SpawnPoint>();
        Frames(1);
        spawner->SetPlayer(player);
    }
    // Plain pointers to objects made in the runtime; this class does not delete them.
    Player* player = nullptr;
    LogListener* first = nullptr;
    LogListener* second = nullptr;
    LogHud* hud = nullptr;
    DynamicCamera* camera = nullptr;
    PlayerSpawner* spawner = nullptr;
};

TEST_F(PlayerTest, SpawnGivesThePlaneToEveryListenerBeforeTheHudShows) {
    Target* plane = spawner->SpawnPlayer(0);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"bars.plane id=1", "marks.plane id=1", "hud.show"}));
    EXPECT_EQ(player->plane.get(), plane);
    EXPECT_EQ(camera->target.get(), plane);
    EXPECT_EQ(player->listeners.size(), 2u); // the inactive child's listener is not collected
}

TEST_F(PlayerTest, DestructionTellsEveryListenerNoneBeforeTheHudHides) {
    Target* plane = spawner->SpawnPlayer(0);
    // Drops the spawn entries, so the comparison below covers the destruction alone.
    g_log.clear();
    // FakePlane's Destroy returns the object to the pool instead of deleting it, which is why the
    // pointer can still be compared and called below.
    plane->Destroy();
    EXPECT_EQ(g_log, (std::vector<std::string>{"bars.none", "marks.none", "hud.hide"}));
    EXPECT_EQ(player->plane.get(), nullptr);
    EXPECT_EQ(camera->target.get(), plane); // the camera keeps its last target
    g_log.clear();
    plane->Destroy(); // the pooled plane destroyed again elsewhere: no longer the player's
    EXPECT_TRUE(g_log.empty());
}

TEST_F(PlayerTest, ListenersFollowEachNewPlane) {
    Target* a = spawner->SpawnPlayer(0);
    a->Destroy();
    Target* b = spawner->SpawnPlayer(0); // the same template: the pool hands the first one back
    // The destruction in between set current to null, so equality here needs a second call even
    // when the pool returns the same object.
    EXPECT_EQ(first->current.get(), b);
    EXPECT_EQ(second->current.get(), b);
    // Stands outside the player's children and joins by hand while a plane is already flying. The
    // log is cleared after this, so only the calls at destruction are compared.
    auto* late = Make("Wind")->AddComponent<LogListener>();
    late->label = "wind";
    player->AddListener(late);
    player->RemoveListener(first);
    g_log.clear();
    b->Destroy();
    // Removing "bars" leaves "marks" in its place, the late listener comes after it, and the HUD
    // still comes last.
    EXPECT_EQ(g_log, (std::vector<std::string>{"marks.none", "wind.none", "hud.hide"}));
}

TEST_F(PlayerTest, PointsAddUpAndShowOnTheHud) {
    player->AddPoints(150);
    player->AddPoints(25);
    EXPECT_EQ(player->score(), 175);
    // The HUD receives the running total, 150 + 25 = 175, not the last addition of 25.
    EXPECT_EQ(hud->score, 175);
}

TEST_F(PlayerTest, FindCachesThePlayerUntilItIsGone) {
    // This first call fills the cache, so the call after the destruction shows that a cached
    // player is not returned once it is gone.
    EXPECT_EQ(Player::Find(), player);
    rt.DestroyImmediate(&player->gameObject());
    Frames(1);
    EXPECT_EQ(Player::Find(), nullptr);
}

TEST_F(PlayerTest, SoundListenerRidesWithThePlaneAndStaysAfterIt) {
    auto* audio = Make("Audio")->AddComponent<PlayerAudioListener>();
    // A separate object, so the test sees the given transform move rather than the component's
    // own.
    engine::GameObject* ear = Make("Ear");
    audio->audioListenerLocation = &ear->transform();
    player->AddListener(audio);
    Target* plane = spawner->SpawnPlayer(0);
    plane->setPosition({0, 3, 40});
    Frames(2);
    EXPECT_EQ(ear->transform().position(), Vec3(0, 3, 40));
    plane->Destroy();
    // Moves the pooled plane on purpose: an ear still following it would end at (0, 9, 90).
    plane->setPosition({0, 9, 90});
    Frames(2);
    EXPECT_EQ(ear->transform().position(), Vec3(0, 3, 40));
}

class AirplaneDataTest : public PlaneFixture {
protected:
    // A plane's index is its place in the prices: {0, 4, 10} makes plane 1 cost 4.
    AirplaneData* List(std::vector<int> prices) {
        AirplaneData* d = Make("Planes")->AddComponent<AirplaneData>();
        for (int p : prices) {
            AirplaneData::AirplaneInfo info;
            info.price = p;
            d->airplaneList.push_back(info);
        }
        return d;
    }
};

TEST_F(AirplaneDataTest, FindsTheHighestAffordablePlaneInTheState) {
    AirplaneData* d = List({0, 4, 10});
    // With 7 to spend, planes 0 and 1 are affordable and plane 2 at 10 is not, so the answer is 1.
    EXPECT_EQ(d->FindPlaneWithState(7, 0), 1);
    AirplaneData::SetPlaneState(1, 1);
    EXPECT_EQ(store().GetInt("Plane1Notifier"), 1);
    // Plane 1 has left state 0, so the search falls back to the free plane 0.
    EXPECT_EQ(d->FindPlaneWithState(7, 0), 0);
    EXPECT_EQ(d->FindPlaneWithState(7, 1), 1);
    EXPECT_EQ(d->FindPlaneWithState(12, 0), 2);
    // Not even a price of 0 fits a budget of -1, and -1 is also the answer for no plane found.
    EXPECT_EQ(d->FindPlaneWithState(-1, 0), -1);
    d->ClearPlanesState();
    EXPECT_FALSE(store().HasKey("Plane1Notifier"));
    // With its key removed, a plane's state reads as 0.
    EXPECT_EQ(AirplaneData::GetPlaneState(1), 0);
}

TEST_F(AirplaneDataTest, SceneListIsFoundByTagAndAnEmptyListIsADataError) {
    // Without a list in the scene the shipped resource answers: the six planes.
    const AirplaneData* shipped = AirplaneData::Find();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->count(), 6);
    AirplaneData* d = List({});
    d->gameObject().setTag(AirplaneData::TAG);
    EXPECT_EQ(AirplaneData::Find(), d);
    EXPECT_EQ(Problems(*d).size(), 1u);
}

} // namespace
