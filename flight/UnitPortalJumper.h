// Wraps a unit that leaves the level at one portal border to the other one. Checked on every
// DELAY-th physics step (the first included): a crossing is caught within DELAY steps.
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"

class GameWorldSpace;

class UnitPortalJumper : public AObject {
    SKY_COMPONENT(UnitPortalJumper, AObject)

public:
    static constexpr int DELAY = 10; // physics steps between checks

    engine::Ref<AObject> unit; // the unit's Target, or any behaviour on its object

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<GameWorldSpace> gameWorldSpace;
};
