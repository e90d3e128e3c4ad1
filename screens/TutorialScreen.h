// The tutorial's overlay: one slide of instructions at a time (an indicator, one state per
// slide) and the four hints that point at the HUD's climb, dive, fire and bomb buttons. Shows and
// hides its own view, over the HUD, outside the states.
#pragma once

#include "engine/core/Ref.h"
#include "missions/ScenarioTutorialScreen.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIController.h"
#include "ui/UIIndicator.h"

class TutorialScreen : public UIController, public ScenarioTutorialScreen {
    SKY_COMPONENT(TutorialScreen, UIController)

public:
    engine::Ref<UIIndicator> slides;
    engine::Ref<UIAnimationClip> buttonUpAnimation;
    engine::Ref<UIAnimationClip> buttonDownAnimation;
    engine::Ref<UIAnimationClip> buttonFireAnimation;
    engine::Ref<UIAnimationClip> buttonBombAnimation;

    static TutorialScreen* Find();

    void Show(int slide) override;
    void Hide() override { setShow(false); }
    void PlayHint(Hint hint) override;
    void StopHint(Hint hint) override;

    // The hint's animation, or none.
    UIAnimationClip* HintAnimation(Hint hint) const;
};
