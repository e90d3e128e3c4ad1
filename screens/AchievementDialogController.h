// The queue of achievement pop-ups: a text that comes while the dialog is shown waits, first in
// first out, and shows when the one before hides, so achievements completed together pop up
// one after another, each for the dialog's autoRemoveTime.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <deque>
#include <string>

class AchievementDialog;

class AchievementDialogController : public engine::Behaviour {
    SKY_COMPONENT(AchievementDialogController, engine::Behaviour)

public:
    engine::Ref<AchievementDialog> achievementDialog;
    std::deque<std::string> queue;

    void ShowDialog(const std::string& text);

    void Start() override;

private:
    void OnHidden(AchievementDialog& dialog);
};
