// The wreck of a shot-down plane: a pooled object that noses over, falls to the ground and
// ends in a debris explosion. A plane's explode clip takes one where the plane was.
//
// SEAM: the fall itself comes with the object animations. What is here is the pool contract,
// so the explode clip is complete; data cannot place the kind until the fall exists, or wrecks
// would hang in the air for the rest of the mission.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class FalldownAnimation : public AObject {
    SKY_COMPONENT(FalldownAnimation, AObject)

    // Called on a template: an instance from the scene's pool at the pose, activated.
    FalldownAnimation* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();
};
