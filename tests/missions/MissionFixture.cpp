/*
 * Builds the small mission scene the tests run in. The constructor sets up a player, a HUD and a
 * spawner holding one plane template; tests then add screens, a messenger or an armed real plane
 * as needed. MakeScreens() has to come before PressStart(), whose objectiveScreen is null until
 * then. The doubles write into one log that outlives each fixture, so the constructor empties it
 * first.
 */
#include "MissionFixture.h"

#include "combat/BombLauncher.h"
#include "combat/MachineGun.h"
#include "combat/Mount.h"
#include "engine/core/FieldCodecs.h"
#include "flight/PlaneMovementExt.h"

std::vector<std::string>& MissionLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {
class FixtureShot : public Mount {
    SKY_COMPONENT(FixtureShot, Mount)
};
} // namespace
SKY_REFLECT(FixtureShot) {}
SKY_REFLECT(HandObjective) {}
SKY_REFLECT(LoggedObjectiveScreen) {}
SKY_REFLECT(LoggedPauseMenu) {}
SKY_REFLECT(LoggedStatistics) {}
SKY_REFLECT(LoggedHud) {}
SKY_REFLECT(LoggedListener) {}

MissionFixture::MissionFixture() {
    MissionLog().clear();
    engine::GameObject* p = Make("Player");
    player = p->AddComponent<Player>();
    hud = Make("HUD")->AddComponent<LoggedHud>();
    player->hud = hud;
    spawner = Make("PlayerSpawner")->AddComponent<PlayerSpawner>();
    spawner->prefabs = {PlaneTemplate("Kestrel")};
    spawner->spawnArea = Make("PlayerStart")->AddComponent<SpawnPoint>();
}

void MissionFixture::MakeScreens() {
    engine::GameObject* o = Make("Objective");
    o->setTag(ScenarioObjectiveScreen::TAG);
    objectiveScreen = o->AddComponent<LoggedObjectiveScreen>();
    o = Make("Pause");
    o->setTag(ScenarioPauseMenu::TAG);
    pauseMenu = o->AddComponent<LoggedPauseMenu>();
    o = Make("Statistics");
    o->setTag(ScenarioStatistics::TAG);
    statistics = o->AddComponent<LoggedStatistics>();
}

void MissionFixture::MakeMessenger() {
    auto* messenger = Make("Messenger")->AddComponent<GameMessenger>();
    engine::GameObject* root = rt.CreateTemplateObject("HudNote");
    engine::GameObject* text = rt.CreateTemplateObject("Text");
    text->transform().SetParent(&root->transform(), false);
    auto* m = root->AddComponent<GameMessage>();
    text->AddComponent<UITextRenderer>();
    m->textView = text->AddComponent<UIText>();
    m->time = 10;
    messenger->hudMessage = m;
}

// Notes are picked out by object name, so it must match the root's name in MakeMessenger().
// Inactive ones are skipped, and the texts come in hierarchy order.
std::vector<std::string> MissionFixture::HudMessages() const {
    std::vector<std::string> texts;
    rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
        if (o.activeInHierarchy() && o.name() == "HudNote")
            texts.push_back(o.GetComponent<GameMessage>()->textView->text());
        return true;
    });
    return texts;
}

// Replaces the spawner's prefab list, so index 0 is this plane from here on. The spawn area and
// the player are set before SpawnPlayer(), and the result is what the spawner returns, not the
// template built here. With speed 0 the plane holds its place until a test changes that.
Airplane* MissionFixture::FlyRealPlane(engine::Vec3 at, int bombs) {
    engine::GameObject* o = rt.CreateTemplateObject("RealPlane");
    o->setTag("Friend");
    auto* movement = o->AddComponent<PlaneMovementExt>();
    movement->speed = 0;
    auto* shot = rt.CreateTemplateObject("Shot")->AddComponent<FixtureShot>();
    auto* gun = o->AddComponent<MachineGun>();
    gun->mount = shot;
    gun->point = &o->transform();
    auto* launcher = o->AddComponent<BombLauncher>();
    launcher->mount = shot;
    launcher->point = &o->transform();
    launcher->maxBombCount = bombs;
    auto* plane = o->AddComponent<Airplane>();
    plane->movement = movement;
    plane->machineGun = gun;
    plane->bombLauncher = launcher;
    plane->armor.type = Armor::Type::Aircraft;
    plane->armor.health = 1000;
    spawner->prefabs = {plane};
    spawner->spawnArea->setPosition(at);
    spawner->SetPlayer(player);
    return dynamic_cast<Airplane*>(spawner->SpawnPlayer(0));
}

// Null while the player has no plane, and also after FlyRealPlane(), whose plane is not a
// FakePlane.
FakePlane* MissionFixture::playerPlane() const {
    return dynamic_cast<FakePlane*>(player->plane.get());
}
