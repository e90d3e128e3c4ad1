// Holds a plane inside the world: explodes it when it comes down to the ground (with checkHeight)
// and otherwise keeps it on the play plane and inside the field's rectangle. Runs after every
// frame update, so it sees where the flight model put the plane this frame.
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"

class GameWorldSpace;

class PlaneWorldChecker : public AObject {
    SKY_COMPONENT(PlaneWorldChecker, AObject)

public:
    engine::Ref<AObject> plane; // the Airplane, or any behaviour that is a Plane
    bool checkHeight = false;
    engine::Vec3 offset{0}; // added to the plane's position for the ground test

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<GameWorldSpace> gameWorldSpace;
};
