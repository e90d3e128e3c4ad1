// The device tilt as the tilt control scheme reads it: the accelerometer in g, in the device's
// portrait frame, or a game controller's stick as (0, stick up, 0) where there is no sensor, and
// whether either exists, from the platform's input; tests pin a reading instead.
#pragma once

#include "engine/core/Math.h"

class TiltInput {
public:
    TiltInput() = delete;

    static engine::Vec3 acceleration();
    // A tilt sensor or a game controller. Without one the tilt scheme can only fly straight.
    static bool hasTiltSource();

    // Pins a reading (tests); UseDevice goes back to the platform's input.
    static void Set(engine::Vec3 reading, bool hasSource);
    static void UseDevice();
};
