// A mission scene in miniature: a pool, a player with a HUD, a player spawner with one plane
// template, a scenario object with its timer and an objective that the test ends by hand, and
// the screens a mission talks to as doubles that write what they are asked into one log.
#pragma once

#include "../player/FakePlane.h"
#include "combat/Airplane.h"
#include "combat/MissionListener.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "missions/Mission.h"
#include "missions/MissionResult.h"
#include "missions/MissionScenario.h"
#include "missions/ScenarioHud.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "missions/ScenarioPauseMenu.h"
#include "missions/ScenarioStatistics.h"
#include "missions/ScenarioTutorialScreen.h"
#include "player/Player.h"
#include "player/PlayerHud.h"
#include "spawning/PlayerSpawner.h"
#include "spawning/SpawnPoint.h"
#include "text/GameMessage.h"
#include "text/GameMessenger.h"
#include "text/UIText.h"
#include "text/UITextRenderer.h"
#include "ui/UIButton.h"
#include "ui/UIRepeatButton.h"

#include <string>
#include <vector>

// Everything the doubles are asked, in order.
std::vector<std::string>& MissionLog();

// An objective the test completes or fails by hand.
class HandObjective : public Mission {
    SKY_COMPONENT(HandObjective, Mission)
};

class LoggedObjectiveScreen : public engine::Behaviour, public ScenarioObjectiveScreen {
    SKY_COMPONENT(LoggedObjectiveScreen, engine::Behaviour)

public:
    std::string title, description;
    std::shared_ptr<engine::Texture> image;
    bool shownNow = false;
    void setTitle(const std::string& t) override { title = t; }
    void setDescription(const std::string& d) override { description = d; }
    void setImage(const std::shared_ptr<engine::Texture>& i) override { image = i; }
    void Show() override {
        shownNow = true;
        MissionLog().push_back("objective.show");
    }
    bool waitingForStart() const override { return shownNow; }
    void PressStart() override {
        shownNow = false;
        ScenarioObjectiveScreen::PressStart();
    }
};

class LoggedPauseMenu : public engine::Behaviour, public ScenarioPauseMenu {
    SKY_COMPONENT(LoggedPauseMenu, engine::Behaviour)

public:
    std::string title;
    bool shownNow = false;
    void Setup(MissionScenario& s) override { title = s.title; }
    void Show() override {
        shownNow = true;
        MissionLog().push_back("pause.show");
    }
    bool shown() const override { return shownNow; }
};

class LoggedStatistics : public engine::Behaviour, public ScenarioStatistics {
    SKY_COMPONENT(LoggedStatistics, engine::Behaviour)

public:
    void Show(MissionScenario& s) override {
        MissionLog().push_back(std::string("statistics.show ") +
                               (s.missionCompleted() ? "won" : "lost"));
    }
};

// The HUD: what the player asks and what a mission asks, with real buttons.
class LoggedHud : public engine::Behaviour, public PlayerHud, public ScenarioHud {
    SKY_COMPONENT(LoggedHud, engine::Behaviour)

public:
    engine::Ref<UIButton> menu, bomb;
    engine::Ref<UIRepeatButton> up, down, fire;
    engine::Ref<engine::GameObject> bombs, info;
    void Show() override { MissionLog().push_back("hud.show"); }
    void Hide() override { MissionLog().push_back("hud.hide"); }
    void SetScore(int) override {}
    UIButton* GetMenuButton() const override { return menu.get(); }
    UIRepeatButton* GetUpButton() const override { return up.get(); }
    UIRepeatButton* GetDownButton() const override { return down.get(); }
    UIRepeatButton* GetFireButton() const override { return fire.get(); }
    UIButton* GetBombButton() const override { return bomb.get(); }
    engine::GameObject* GetBombsIndicator() const override { return bombs.get(); }
    engine::GameObject* GetInfoBar() const override { return info.get(); }
};

// A listener of the mission's start and end that logs under its own name.
class LoggedListener : public engine::Behaviour, public MissionListener {
    SKY_COMPONENT(LoggedListener, engine::Behaviour)

public:
    void MissionStarted() override { MissionLog().push_back(name() + ".started"); }
    void MissionFinished() override { MissionLog().push_back(name() + ".finished"); }
};

class MissionFixture : public PlaneFixture {
protected:
    MissionFixture();

    // The scenario's object with a MissionScenario of kind T, its timer (paused) and objective.
    template <class T = MissionScenario>
    T* MakeScenario() {
        scenarioObject = Make("Scenario");
        scenarioObject->setTag("Scenario");
        auto* s = scenarioObject->AddComponent<T>();
        s->scenarioTimer = timer = scenarioObject->AddComponent<ScenarioTimer>();
        timer->pause = true;
        s->mission = objective = scenarioObject->AddComponent<HandObjective>();
        s->playerSpawner = spawner;
        s->title = "Morning Patrol";
        s->description = "Six raiders.";
        s->onFinished.Subscribe(nullptr, 7, [](Scenario&) { MissionLog().push_back("finished"); });
        scenario = s;
        return s;
    }
    // The screens the course talks to, each found by its tag or type.
    void MakeScreens();
    void MakeMessenger();
    // The texts of the HUD messages shown so far.
    std::vector<std::string> HudMessages() const;
    FakePlane* playerPlane() const;
    // The player flying a real Airplane (a gun, a launcher of `bombs`, a flight model that
    // stands still) at `at`: spawned through the player spawner, so the player has it.
    Airplane* FlyRealPlane(engine::Vec3 at, int bombs = 3);
    void PressStart() { objectiveScreen->PressStart(); }

    Player* player = nullptr;
    PlayerSpawner* spawner = nullptr;
    LoggedHud* hud = nullptr;
    engine::GameObject* scenarioObject = nullptr;
    MissionScenario* scenario = nullptr;
    ScenarioTimer* timer = nullptr;
    HandObjective* objective = nullptr;
    LoggedObjectiveScreen* objectiveScreen = nullptr;
    LoggedPauseMenu* pauseMenu = nullptr;
    LoggedStatistics* statistics = nullptr;
};
