/*
 * Start subscribes to every listed target's destruction, and each such event shortens the lists
 * until one runs empty. That schedules Victory or Defeat by name, so the strings given to Invoke
 * must match the names registered in the reflection block. Both endings lead to the base class's
 * FinishMission.
 */
#include "missions/AssaultScenario.h"

#include "engine/core/FieldCodecs.h"
#include "missions/MissionChecks.h"

SKY_REFLECT(AssaultScenario) {
    SKY_FIELD(playerTargets);
    SKY_FIELD(enemyTargets);
    r.Method("Victory", &AssaultScenario::Victory);
    r.Method("Defeat", &AssaultScenario::Defeat);
    r.Validator([](const AssaultScenario& s, std::vector<std::string>& problems) {
        if (s.enemyTargets.empty())
            problems.push_back("enemyTargets: needs at least one, or the assault is never won");
        MissionChecks::NoEmptyEntries("enemyTargets", s.enemyTargets, problems);
        MissionChecks::NoEmptyEntries("playerTargets", s.playerTargets, problems);
        if (!s.playerSpawner.get())
            problems.push_back("playerSpawner: brings in the player's plane at the start");
        if (!s.missionResult.get())
            problems.push_back("missionResult: the scoring rule of a won mission");
    });
}

void AssaultScenario::Start() {
    MissionScenario::Start();
    // Empty references are skipped, and a list that starts empty subscribes to nothing, so it
    // never decides the mission.
    for (auto* list : {&playerTargets, &enemyTargets})
        for (auto& ref : *list)
            if (Target* t = ref.get())
                t->onDestroyed.Subscribe(this, &AssaultScenario::OnTargetDestroyed);
}

void AssaultScenario::OnTargetDestroyed(Target& target) {
    target.onDestroyed.Unsubscribe(this, &AssaultScenario::OnTargetDestroyed);
    // The removal is tested before the emptiness, so only an event that took an entry out can
    // schedule the end: with three enemies, the third loss does.
    if (MissionChecks::RemoveFirst(enemyTargets, target) && enemyTargets.empty())
        Invoke("Victory", DELAY);
    if (MissionChecks::RemoveFirst(playerTargets, target) && playerTargets.empty())
        Invoke("Defeat", DELAY);
}

void AssaultScenario::Victory() {
    FinishMission(true);
}

void AssaultScenario::Defeat() {
    FinishMission(false);
}
