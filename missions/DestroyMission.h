// Destroy every target; lose when every ally is gone. Entries leave their list as they are
// destroyed; the list running empty ends the mission. It never unsubscribes, so a pooled target
// destroyed again in a later life raises its end once more (the scenario ignores it).
#pragma once

#include "combat/Target.h"
#include "crews/AutoPilotGoal.h"
#include "engine/core/Ref.h"
#include "missions/Mission.h"

#include <vector>

class DestroyMission : public Mission, public AutoPilotGoal {
    SKY_COMPONENT(DestroyMission, Mission)

public:
    std::vector<engine::Ref<Target>> targets;
    std::vector<engine::Ref<Target>> allies; // empty: the mission cannot be lost this way

    // For the autopilot: bomb the target of the list that lies farthest west (nearest the home
    // field, where an attack from the west meets it first); marked the last while it stands
    // alone.
    Goal CurrentGoal() const override;

    void Start() override;

private:
    void OnTargetDestroyed(Target& target);
    void OnAllyDestroyed(Target& ally);
};
