/*
 * Subtracts each tilt reading from the neutral posture: a reading of (-0.5, 0, -0.7) gives (-0.2,
 * 0, 0) before smoothing.
 */
#include "player/Accelerometer.h"

#include "engine/core/FieldCodecs.h"
#include "player/TiltInput.h"

SKY_REFLECT(Accelerometer) {
    SKY_FIELD(defaultAcceleration);
    SKY_FIELD(filterRatio);
}

void Accelerometer::Start() {
    acceleration_ = defaultAcceleration - TiltInput::acceleration();
}

void Accelerometer::Update() {
    ApplyFilter(defaultAcceleration - TiltInput::acceleration());
}
