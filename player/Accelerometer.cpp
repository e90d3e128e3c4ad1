#include "player/Accelerometer.h"

#include "player/TiltInput.h"

SKY_REFLECT(Accelerometer) {
    r.Field("defaultAcceleration", &Accelerometer::defaultAcceleration);
    r.Field("filterRatio", &Accelerometer::filterRatio);
}

void Accelerometer::Start() {
    acceleration_ = defaultAcceleration - TiltInput::acceleration();
}

void Accelerometer::Update() {
    ApplyFilter(defaultAcceleration - TiltInput::acceleration());
}
