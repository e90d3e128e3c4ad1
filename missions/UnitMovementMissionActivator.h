// Holds a movement still until the mission starts, then lets it run (a column that sets off at
// the start rather than behind the objective screen). The movement is authored disabled.
#pragma once

#include "combat/MissionListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flight/Movement.h"

class UnitMovementMissionActivator : public engine::Behaviour, public MissionListener {
    SKY_COMPONENT(UnitMovementMissionActivator, engine::Behaviour)

public:
    engine::Ref<Movement> movement;

    void MissionStarted() override;
    void MissionFinished() override {}
};
