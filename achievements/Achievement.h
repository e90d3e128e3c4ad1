// A long-term goal of the player, kept across missions: its progress is a share 0..1 stored
// under its own id, and 1 means achieved for good (one medal in the player's count). Each kind
// watches the game through events; this base holds the store side, the completion steps that
// every kind shares and the per-mission subscriptions:
//
//   created            subscribes to scenarios' onLoaded (static), for the whole run
//   scenario loaded    while not completed, and when the kind wants that scenario (WantsScenario):
//                      subscribes to its onFinished, then the kind's OnLoaded (frags and so on)
//   scenario finished  unsubscribes from it, then the kind's OnFinished
//
// A scenario that goes without finishing (the player quits, restarts) is dropped at the next
// load: what its mission earned is lost, as the player would expect of an abandoned mission.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/FragsController.h"

#include <string>

class Scenario;
class MissionScenario;

class Achievement : public engine::Behaviour {
    SKY_COMPONENT(Achievement, engine::Behaviour)

public:
    // The default id: the game's wildcard, replaced by every achievement's data.
    static constexpr const char* DEFAULT_ID = "game.skyreel.*";

    engine::Event<Achievement&> onProgressUpdated;
    std::string id = DEFAULT_ID; // also the store key of the progress (a float)
    std::string title;
    std::string description;
    int icon = 0; // the picture on the achievements screen

    // The stored share, 0 when missing. A stored value outside 0..1 (a hand-edited save) reads
    // clamped, and is told once on the terminal.
    float progress() const;
    // Stores the value clamped to 0..1 (a NaN stores 0).
    void setProgress(float value);
    // Progress equals exactly 1.
    bool completed() const;
    // Stores the value clamped (never below what is stored: progress only grows, except through
    // Reset) and raises onProgressUpdated.
    void UpdateProgress(float value);
    // Deletes the stored progress.
    virtual void Reset();

    // A scenario object was created (scenarios' onLoaded).
    void OnScenarioLoaded(Scenario& scenario);

    void Awake() override;
    void OnDestroy() override;

protected:
    enum class Order { RecountFirst, PopUpFirst };
    // Completion: progress 1, then the player's medal recount and the pop-up in the kind's
    // order. The pop-up shows `text`.
    void Complete(Order order, const std::string& text);
    void Complete(Order order) { Complete(order, title); }

    // Which scenarios the kind follows; every kind follows mission scenarios only, unless it
    // says otherwise.
    virtual bool WantsScenario(Scenario& scenario) const;
    virtual void OnLoaded(Scenario& scenario) { (void)scenario; }
    // After it the frags are forgotten (ForgetFrags).
    virtual void OnFinished(Scenario& scenario) { (void)scenario; }

    // The frag kinds: the scene's frags controller, heard through OnFrag from FollowFrags until
    // ForgetFrags, or until the scenario finishes or is dropped (none when the scene has none:
    // then they count nothing there).
    engine::Ref<FragsController> fragsController;
    void FollowFrags();
    void ForgetFrags();
    virtual void OnFrag(FragsController::FragType type, int points) {
        (void)type;
        (void)points;
    }

    static MissionScenario* AsMission(Scenario& scenario);
    // The seconds of play of the scenario's timer; 0 without one.
    static float MissionTime(const Scenario& scenario);

private:
    void OnScenarioFinished(Scenario& scenario);
    void HeardFrag(FragsController::FragType type, int points) { OnFrag(type, points); }
    void Drop();

    engine::Ref<Scenario> scenario_;
};
