// Sets the frame rate the scene's per-frame constants are authored for, and the quality level.
#pragma once

#include "engine/core/Behaviour.h"

class QualityConfigure : public engine::Behaviour {
    SKY_COMPONENT(QualityConfigure, engine::Behaviour)

public:
    int targetFrameRate = 30;
    int qualityLevel = 6;

    void Awake() override;
};
