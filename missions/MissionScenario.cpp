#include "missions/MissionScenario.h"

#include "combat/BigCannon.h"
#include "combat/MissionListener.h"
#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture.h"
#include "missions/MissionGhost.h"
#include "missions/ScenarioHud.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "missions/ScenarioPauseMenu.h"
#include "missions/ScenarioStatistics.h"
#include "missions/WarehouseTrigger.h"
#include "player/Player.h"
#include "sound/SoundManager.h"
#include "spawning/SingleUnitSpawner.h"
#include "text/GameMessenger.h"

#include <algorithm>

SKY_REFLECT(MissionScenario) {
    SKY_FIELD(mission);
    SKY_FIELD(missionResult);
    SKY_FIELD(playerSpawner);
    SKY_FIELD(title);
    SKY_FIELD(description);
    SKY_FIELD(objectiveImagePath);
    SKY_FIELD(map);
    r.Method("PlayTheme", &MissionScenario::PlayTheme);
    r.Method("Finish", &MissionScenario::Finish);
    r.Validator([](const MissionScenario& s, std::vector<std::string>& problems) {
        MissionScenario::CheckMissionTree(s, problems);
        if (s.GetType().name != "MissionScenario") return; // the kinds check their own needs
        if (!s.mission.get()) problems.push_back("mission: the objective that ends the mission");
        if (!s.missionResult.get())
            problems.push_back("missionResult: the scoring rule of a won mission");
        if (!s.playerSpawner.get())
            problems.push_back("playerSpawner: brings in the player's plane at the start");
        if (!s.scenarioTimer.get()) problems.push_back("scenarioTimer: the mission's clock");
    });
}

void MissionScenario::CheckMissionTree(const MissionScenario& s,
                                       std::vector<std::string>& problems) {
    const engine::GameObject& root = s.gameObject();
    std::vector<const UnitTimeSpawner*> fed;
    for (const WarehouseTrigger* t : root.GetComponentsInChildren<WarehouseTrigger>(true))
        fed.push_back(t->unitTimeSpawner.get());
    for (const SingleUnitSpawner* sp : root.GetComponentsInChildren<SingleUnitSpawner>(true))
        if (sp->maxUnitLimit == 0 &&
            std::find(fed.begin(), fed.end(), dynamic_cast<const UnitTimeSpawner*>(sp)) ==
                fed.end())
            problems.push_back("the spawner \"" + sp->name() +
                               "\" has maxUnitLimit 0 and no WarehouseTrigger feeds it, so it "
                               "never sends a unit");
    for (const BigCannon* c : root.GetComponentsInChildren<BigCannon>(true))
        if (!c->deactivate)
            problems.push_back("the BigCannon \"" + c->name() +
                               "\" must start with deactivate true, or it shells its targets "
                               "behind the objective screen");
}

void MissionScenario::Start() {
    // Every mission records its run and flies its best one's ghost.
    if (!GetComponent<MissionGhost>()) gameObject().AddComponent<MissionGhost>();
    ScenarioPauseMenu* pauseMenu = ScenarioPauseMenu::Find();
    if (pauseMenu) {
        pauseMenu->Setup(*this);
        if (ScenarioHud* hud = ScenarioHud::Find())
            hud->onMenuButtonClicked.Subscribe(this, &MissionScenario::OnMenuButtonClicked);
    }
    if (Mission* m = mission.get()) {
        m->onCompleted.Subscribe(this, &MissionScenario::OnMissionCompleted);
        m->onFailed.Subscribe(this, &MissionScenario::OnMissionFialed);
    }
    if (PlayerSpawner* spawner = playerSpawner.get())
        spawner->onUnitSpawned.Subscribe(this, &MissionScenario::OnPlayerSpawned);
    if (FragsController* frags = FragsController::controller())
        frags->onAddedFragBonus.Subscribe(this, &MissionScenario::OnFrag);
    Report();

    Player* player = Player::Find();
    if (!player) return; // nobody to fly: the mission never starts
    if (PlayerSpawner* spawner = playerSpawner.get()) spawner->SetPlayer(player);

    ScenarioObjectiveScreen* screen = ScenarioObjectiveScreen::Find();
    if (!screen) return;
    screen->setTitle(title);
    screen->setDescription(description);
    if (!objectiveImagePath.empty())
        if (auto image = engine::Resources::LoadAsset<engine::Texture>(objectiveImagePath))
            screen->setImage(image);
    screen->onStarted.Subscribe(this, &MissionScenario::OnStarted);
    screen->Show();
}

void MissionScenario::OnStarted(ScenarioObjectiveScreen&) {
    // A second press (a double click, a key held down) must not bring in a second plane.
    if (missionStarded_) return;
    if (ScenarioTimer* timer = scenarioTimer.get()) timer->pause = false;
    missionStarded_ = true;
    TellListeners(true);
    if (PlayerSpawner* spawner = playerSpawner.get()) spawner->SpawnPlayer(Player::planeType());
}

void MissionScenario::TellListeners(bool started) {
    // Gathered first: a listener may activate or deactivate objects while it is told.
    for (MissionListener* l : gameObject().GetComponentsInChildren<MissionListener>()) {
        if (started)
            l->MissionStarted();
        else
            l->MissionFinished();
    }
}

void MissionScenario::OnPlayerSpawned(Target& plane) {
    plane.onDestroyed.Subscribe(this, &MissionScenario::OnPlayerDestroyed);
}

void MissionScenario::OnPlayerDestroyed(Target& plane) {
    plane.onDestroyed.Unsubscribe(this, &MissionScenario::OnPlayerDestroyed);
    FinishMission(false);
}

void MissionScenario::OnMissionCompleted(Mission&) {
    FinishMission(true);
}

void MissionScenario::OnMissionFialed(Mission&) {
    FinishMission(false);
}

void MissionScenario::OnMenuButtonClicked(ScenarioHud&) {
    if (ScenarioPauseMenu* menu = ScenarioPauseMenu::Find()) menu->Show();
}

void MissionScenario::OnFrag(FragsController::FragType, int) {
    ++frags_;
    Report();
}

void MissionScenario::FinishMission(bool completed) {
    if (finished_) return;
    GameMessenger::Message(completed ? MISSION_COMPLETED : MISSION_FAILED, engine::Vec2{0, 120});
    missionCompleted_ = completed;
    Invoke("PlayTheme", THEME_DELAY);
    Invoke("Finish", DELAY);
    ScenarioTimer* timer = scenarioTimer.get();
    if (timer) timer->pause = true;
    finished_ = true;
    Game::setTime(Game::time() + (timer ? timer->value() : 0));
    TellListeners(false);
    Report();
}

void MissionScenario::PlayTheme() {
    if (missionCompleted_)
        SoundManager::PlayVictoryTheme();
    else
        SoundManager::PlayDefeatTheme();
    engine::RunReport::Set("theme", missionCompleted_ ? "victory" : "defeat");
}

void MissionScenario::Finish() {
    if (ScenarioStatistics* statistics = ScenarioStatistics::Find()) statistics->Show(*this);
    Scenario::Finish();
}

void MissionScenario::OnApplicationPause(bool paused) {
    if (paused || !missionStarded_ || finished_) return;
    ScenarioPauseMenu* menu = ScenarioPauseMenu::Find();
    if (menu && !menu->shown()) menu->Show();
}

void MissionScenario::FixedUpdate() {
    const Player* player = Player::Find();
    if (player && player->score() != reportedScore_) Report();
}

void MissionScenario::Report() {
    const Player* player = Player::Find();
    reportedScore_ = player ? player->score() : 0;
    engine::RunReport::Set("completed", missionCompleted_);
    engine::RunReport::Set("score", reportedScore_);
    engine::RunReport::Set("frags", frags_);
    if (finished_) {
        const ScenarioTimer* timer = scenarioTimer.get();
        engine::RunReport::Set("missionTime", timer ? timer->value() : 0.0f);
    }
}
