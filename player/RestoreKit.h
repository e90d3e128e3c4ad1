// The repair crate: collected, it repairs the plane fully and refills its bombs, says so over
// the crate and plays the reload sound, even when there was nothing to mend.
#pragma once

#include "engine/core/Registered.h"
#include "player/Bonus.h"

// Listed (Registered), for the autopilot's search of the nearest kit every step.
class RestoreKit : public Bonus, public engine::Registered<RestoreKit> {
    SKY_COMPONENT(RestoreKit, Bonus)

public:
    static constexpr const char* MESSAGE = "Restore Kit";

    // Activates the object.
    void Init(engine::Vec3 position, engine::Quat rotation) override;
    void PickUp(Airplane& plane) override;
    // The bonus's Remove, then deactivated.
    void Remove() override;
};
