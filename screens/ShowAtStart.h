// Shows the UI element on its object (a whole layer, say) before the first frame, for screens
// that no controller opens: every view under it then takes its resting look.
#pragma once

#include "engine/core/Behaviour.h"

class ShowAtStart : public engine::Behaviour {
    SKY_COMPONENT(ShowAtStart, engine::Behaviour)

public:
    void Start() override;
};
