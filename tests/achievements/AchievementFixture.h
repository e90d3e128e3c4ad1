// Achievements in a mission scene in miniature (the missions' fixture): a frags controller, an
// achievements controller built in code with the logging adapter as its listener, and the
// steps of a mission as the game runs them: load, start, frags from real targets the player
// destroys, the end, and the scenario's finish 3 s later. The adapter's lines and the pop-ups
// asked for are collected in order.
#pragma once

#include "../missions/MissionFixture.h"
#include "achievements/AchievementsController.h"
#include "achievements/GameCenterAdapter.h"
#include "player/FragsController.h"

#include <string>
#include <vector>

class AchievementFixture : public MissionFixture {
protected:
    // With `shipped`, the controller is the game's own, made from its resource as on first use
    // in any scene; else an empty one built here, for the test to fill.
    explicit AchievementFixture(bool shipped = false);
    ~AchievementFixture() override;

    // An achievement of kind T under the controller, its fields set before it is created.
    template <class T, class F>
    T* AddAchievement(const std::string& id, F&& configure) {
        engine::GameObject* o = Make(id, &controller->gameObject());
        T* a = Add<T>(o, [&](T& t) {
            t.id = id;
            t.title = id + " title";
            t.description = id + " description";
            configure(t);
        });
        controller->achievements.emplace_back(a);
        return a;
    }
    template <class T>
    T* AddAchievement(const std::string& id) {
        return AddAchievement<T>(id, [](T&) {});
    }
    template <class T>
    T* AddLeaderboard(const std::string& id) {
        T* l = Add<T>(Make(id, &controller->gameObject()), [&](T& t) { t.id = id; });
        controller->leaderboards.emplace_back(l);
        return l;
    }

    // A mission scenario loaded (mission number `mission` stored first) and started, one frame
    // after its creation as the game does.
    void BeginMission(int mission = 1);
    // The objective's end (won or lost) after `seconds` of play on the mission's clock, then
    // the 3 s to the scenario's finish; the scenario's object is gone afterwards.
    void EndMission(bool won, float seconds = 1);
    // Targets of this frag type that pay `points`, their frag bonuses started (a frame runs).
    std::vector<Target*> Targets(FragsController::FragType type, int count, int points = 10);
    // The player destroys them in this frame: each hit with the player's damage and destroyed,
    // its frag bonus paid to the frags controller.
    void Kill(const std::vector<Target*>& targets);
    // One target made and destroyed (a frame between).
    void Kill(FragsController::FragType type, int points = 10) { Kill(Targets(type, 1, points)); }

    AchievementsController* controller = nullptr;
    GameCenterAdapter* adapter = nullptr;
    FragsController* frags = nullptr;
    std::vector<std::string> lines;   // the adapter's log lines
    std::vector<std::string> dialogs; // the pop-ups' texts
};
