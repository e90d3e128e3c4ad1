// Sets a structure, turret or prop down on the ground line before its first frame: its base
// (the object's origin) goes to the lowest ground height under its footprint, the stretch of
// `halfLength` either side of it along z, so no part of it stands over sky. On a slope the
// higher side sinks into the hill rather than the lower side floating. Without a landscape it
// stays where it was placed.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class Landscape;

class StandOnGround : public AObject {
    SKY_COMPONENT(StandOnGround, AObject)

public:
    float halfLength = 0; // world units along z either side of the origin

    // The lowest ground height under [z - halfLength, z + halfLength] of the point, sampled at
    // the landscape's own spacing and at both ends.
    static float LowestGround(const Landscape& landscape, engine::Vec3 point, float halfLength);

    void Start() override;
};
