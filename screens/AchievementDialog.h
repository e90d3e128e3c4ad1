// The pop-up of a completed achievement: a strip with the achievement's title that shows for
// autoRemoveTime real seconds over whatever is on screen (its animation playing, if it has one),
// then hides and raises onHidden. The static Show is the achievements' way in: it goes through
// the AchievementDialogController on the same object when there is one, which queues pop-ups
// that come while one is shown; a scene without the tagged object shows none.
#pragma once

#include "core/Timer.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "text/UIText.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIController.h"

#include <string>

class AchievementDialog : public UIController {
    SKY_COMPONENT(AchievementDialog, UIController)

public:
    static constexpr const char* TAG = "AchievementDialog";

    engine::Event<AchievementDialog&> onHidden;
    engine::Ref<UIText> label;
    // Made (Timer::Create) before the first frame when the data gives none.
    engine::Ref<Timer> timer;
    engine::Ref<UIAnimationClip> animationClip;
    float autoRemoveTime = 1; // seconds

    static void Show(const std::string& text);

    void setText(const std::string& value);
    void Show();
    void Hide();

    void Start() override;

private:
    void OnTimeUp(Timer* timer);
};
