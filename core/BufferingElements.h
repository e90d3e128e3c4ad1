// Fills the scene's pool before play, so that the first shots and explosions of a mission
// reuse copies instead of making them mid-fight.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class BufferingElements : public engine::Behaviour {
    SKY_COMPONENT(BufferingElements, engine::Behaviour)

public:
    std::vector<engine::Ref<engine::GameObject>> elements; // templates
    int count = 1;                                         // copies of each

    void Start() override;
};
