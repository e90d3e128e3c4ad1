// A wingman of the player. It looks for targets around the player's plane rather than its own,
// attacks them from one unit nearer the height-0 line, and otherwise flies in formation
// PLAYER_OFFSET units from the player toward that line. Gun and bomb are the pilot's, against
// the friendly side's enemies.
#pragma once

#include "crews/Pilot.h"

class FriendlyPilot : public Pilot {
    SKY_COMPONENT(FriendlyPilot, Pilot)

public:
    static constexpr float PLAYER_OFFSET = 2.0f;

    // The player's plane, taken once before the first frame. It keeps referring to that plane
    // object while the player has none (a pooled plane stays a live object).
    engine::Ref<Airplane> playerPlane;

    engine::Vec3 UpdateBehaviour(engine::Vec3 airplanePosition,
                                 engine::Vec3 airplaneDirection) override;
    void UpdateTarget(engine::Vec3 airplanePosition) override;

    void Start() override;
};
