// Carries an airship forward at a constant speed while it bobs up and down on a sine wave
// about the height it had when enabled. It never stops: Move and Stop only report.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/Movement.h"

class DriftMovement : public Movement {
    SKY_COMPONENT(DriftMovement, Movement)

public:
    float speed = 1;                     // units per second along this object's forward
    engine::Ref<engine::Transform> unit; // the moved airship
    float driftSpeed = 1;                // phase rate of the bobbing, radians per second
    float driftScale = 1;                // amplitude of the bobbing
    float timer = 0;                     // bobbing phase; keeps running across enabling
    float defaulHeight = 0;              // centre height of the bobbing

    void OnEnable() override;
    void Update() override;
};
