// The test scenes' way out: the back key (Escape, or a controller's Back), pressed and released
// while the scene runs, leads to the main menu. Missions leave through their pause menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "ui/UIBackKey.h"

class TestbedExit : public engine::Behaviour {
    SKY_COMPONENT(TestbedExit, engine::Behaviour)

public:
    void Update() override;

private:
    UIBackKey backKey_;
};
