// The start-up behaviour of the first scene: applies the sound setting, writes the debug flag
// and moves on to the main menu. Save-data patches are not applied here.
#pragma once

#include "engine/core/Behaviour.h"

class Boot : public engine::Behaviour {
    SKY_COMPONENT(Boot, engine::Behaviour)

public:
    // Written into the stored debug flag at every start, so the last start decides.
    bool debugMode = false;

    void Start() override;
};
