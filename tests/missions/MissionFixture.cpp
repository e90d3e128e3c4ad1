#include "MissionFixture.h"

std::vector<std::string>& MissionLog() {
    static std::vector<std::string> log;
    return log;
}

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

std::vector<std::string> MissionFixture::HudMessages() const {
    std::vector<std::string> texts;
    rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
        if (o.activeInHierarchy() && o.name() == "HudNote")
            texts.push_back(o.GetComponent<GameMessage>()->textView->text());
        return true;
    });
    return texts;
}

FakePlane* MissionFixture::playerPlane() const {
    return dynamic_cast<FakePlane*>(player->plane.get());
}
