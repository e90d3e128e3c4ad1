// The credits mission: replaces the whole course. It shows the credits and leads back to the
// campaign screen from their exit button or the back key. No objective screen, no timer, no
// plane, no pause menu on resume, and never onFinished.
#pragma once

#include "missions/MissionScenario.h"

class UIButton;

class FinalScenario : public MissionScenario {
    SKY_COMPONENT(FinalScenario, MissionScenario)

public:
    void Finish() override {}
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool) override {}

private:
    void OnExitClicked(UIButton* button);
};
