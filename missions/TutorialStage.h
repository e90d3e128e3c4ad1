// One lesson of the tutorial: Init sets the HUD and the overlay up for it and puts out its
// practice target; the stage completes when that target is gone. Lives from its Init to its
// completion. The helpers below are the HUD's parts (hidden or shown by their object) and the
// overlay, each skipped when the scene has none.
#pragma once

#include "crews/AutoPilotGoal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "missions/ScenarioHud.h"
#include "missions/ScenarioTutorialScreen.h"

class Airplane;
class Target;

class TutorialStage : public engine::Behaviour {
    SKY_COMPONENT(TutorialStage, engine::Behaviour)

public:
    engine::Event<TutorialStage&> onCompleted;

    virtual void Init() {}
    void Complete() { onCompleted.Raise(*this); }
    // What the autopilot should do for this lesson; nothing by default.
    virtual AutoPilotGoal::Goal goal() const { return {}; }

protected:
    enum class Part {
        MenuButton,
        UpButton,
        DownButton,
        FireButton,
        BombButton,
        BombsIndicator,
        InfoBar
    };
    static void ShowPart(Part part, bool shown);
    // The overlay, looked up by its tag (at Init) and kept for the stage's life.
    void FindScreen();
    void ShowSlide(int slide);
    void HideScreen();
    void PlayHint(ScenarioTutorialScreen::Hint hint);
    void StopHint(ScenarioTutorialScreen::Hint hint);
    // The player's plane now, or none.
    static Target* PlayerPlane();

private:
    ScenarioTutorialScreen* screen() const;
    engine::Ref<engine::Component> tutorialScreen_;
};
