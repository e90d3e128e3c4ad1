// Hold out until every listed spawner has finished (sent all it will send, all of it gone);
// lose when every defended target is destroyed. Each entry leaves its list as it finishes or
// falls, and unsubscribes as it leaves.
#pragma once

#include "combat/Target.h"
#include "crews/AutoPilotGoal.h"
#include "engine/core/Ref.h"
#include "missions/Mission.h"
#include "spawning/MissionUnitSpawner.h"

#include <vector>

class SurvivalMission : public Mission, public AutoPilotGoal {
    SKY_COMPONENT(SurvivalMission, Mission)

public:
    std::vector<engine::Ref<MissionUnitSpawner>> spawners;
    std::vector<engine::Ref<Target>> defenceTargets; // empty: only the player's plane can lose

    // For the autopilot: defend the first defended target still standing.
    Goal CurrentGoal() const override;

    void Start() override;

private:
    void OnSpawnerFinished(MissionUnitSpawner& spawner);
    void OnDefenceDestroyed(Target& target);
};
