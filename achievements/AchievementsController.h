// The one holder of the achievements and the leaderboards for the whole run: made once from its
// template (the resource "AchievementsController") on first use in any scene, and kept across
// scene loads. Every change of an achievement's progress and of a leaderboard's score goes on to
// the listener, the social-service adapter.
//
// Pop-ups: a completed achievement asks for its pop-up through onShowDialog; the screens, above
// this layer, listen and show the dialog (a scene without one shows nothing).
//
// The first scenario loaded in a run makes the controller if nothing has yet, and its
// achievements hear that scenario as if they had been there when it was created.
#pragma once

#include "achievements/Achievement.h"
#include "achievements/AchievementsControllerListener.h"
#include "achievements/Leaderboard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class AchievementsController : public engine::Behaviour {
    SKY_COMPONENT(AchievementsController, engine::Behaviour)

public:
    static constexpr const char* TAG = "AchievementsController";
    static constexpr const char* RESOURCE = "AchievementsController";

    std::vector<engine::Ref<Achievement>> achievements;
    std::vector<engine::Ref<Leaderboard>> leaderboards;
    engine::Ref<AchievementsControllerListener> listener;

    // The live instance.
    static engine::Ref<AchievementsController> resourcesReference;
    // Raised with the pop-up's text of every completed achievement.
    static engine::Event<const std::string&> onShowDialog;

    // The cached instance while it lives; else the first in the scenes; else a new copy of the
    // resource, named "AchievementsController". None without the resource.
    static AchievementsController* Find();
    // The live instance, else the resource itself (inert, but its achievements read the same
    // stored progress); none without either. For counting without making anything.
    static const AchievementsController* FindOrTemplate();
    static void ShowDialog(const std::string& text);

    // Achievements whose progress equals 1; the player's medal count adds it.
    int GetMedalCount() const;
    // The number of achievements.
    int GetMaxMedalCount() const;
    // The achievement with this id, or none.
    Achievement* Get(const std::string& id) const;

    void ShowAchievements();
    void ShowHighscores();
    void ResetAchievements();
    void ResetLeaderboards();

    void Awake() override;
    void Start() override;

    // The data rules of the template: ids present, unique and free of the progress cache's
    // separators (each problem "pointer: message", pointers relative to the component).
    static void CheckIds(const AchievementsController& controller,
                         std::vector<std::string>& problems);

private:
    void OnProgressUpdated(Achievement& achievement);
    void OnScoreUpdated(Leaderboard& leaderboard);
};
