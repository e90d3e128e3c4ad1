// A bar in the 3D world that shows a share (0..1), such as a damaged target's armor.
#pragma once

#include "engine/core/Component.h"

class ProgressBar : public engine::Behaviour {
    SKY_COMPONENT(ProgressBar, engine::Behaviour)

public:
    virtual void SetProgress(float progress) = 0;
};
