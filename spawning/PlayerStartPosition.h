// Where the player's camera starts in a mission, set before the first frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class PlayerStartPosition : public engine::Behaviour {
    SKY_COMPONENT(PlayerStartPosition, engine::Behaviour)

public:
    engine::Vec3 point{0};

    void Start() override;
};
