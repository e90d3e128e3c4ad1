// A mission decided by two lists of targets: when every enemy target is down the mission is won,
// when every one of the player's is down it is lost, each 3 s after the list ran empty. The end
// goes through the mission scenario's own finish (message, theme, statistics, onFinished), so
// an assault is scored and stored like any mission. Its objective (`mission`) is optional.
#pragma once

#include "combat/Target.h"
#include "engine/core/Ref.h"
#include "missions/MissionScenario.h"

#include <vector>

class AssaultScenario : public MissionScenario {
    SKY_COMPONENT(AssaultScenario, MissionScenario)

public:
    static constexpr float DELAY = 3.0f;

    std::vector<engine::Ref<Target>> playerTargets;
    std::vector<engine::Ref<Target>> enemyTargets;

    void Victory();
    void Defeat();

    void Start() override;

private:
    void OnTargetDestroyed(Target& target);
};
