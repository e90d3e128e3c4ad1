/*
 * Decides the mission by two lists that shrink. Start subscribes to the spawners and the defended
 * targets, and each handler takes its sender off the list and checks whether it was the last. The
 * last spawner completes the mission, the last target fails it. The autopilot reads the same
 * target list for its goal.
 */
#include "missions/SurvivalMission.h"

#include "engine/core/FieldCodecs.h"
#include "missions/MissionChecks.h"
#include "spawning/UnitTimeLimitSpawner.h"

SKY_REFLECT(SurvivalMission) {
    SKY_FIELD(spawners);
    SKY_FIELD(defenceTargets);
    r.Validator([](const SurvivalMission& m, std::vector<std::string>& problems) {
        if (m.spawners.empty())
            problems.push_back("spawners: needs at least one spawner, or the mission never ends");
        // An empty entry is never subscribed to, so it would never leave its list, and the list
        // could never run out.
        MissionChecks::NoEmptyEntries("spawners", m.spawners, problems);
        MissionChecks::NoEmptyEntries("defenceTargets", m.defenceTargets, problems);
        for (size_t i = 0; i < m.spawners.size(); ++i)
            if (dynamic_cast<const UnitTimeLimitSpawner*>(m.spawners[i].get()))
                problems.push_back("spawners/" + std::to_string(i) +
                                   ": a UnitTimeLimitSpawner ends by its clock, not by the "
                                   "fight; survive a count, frame, time or wave spawner");
    });
}

void SurvivalMission::Start() {
    for (auto& s : spawners)
        if (MissionUnitSpawner* spawner = s.get())
            spawner->onFinished.Subscribe(this, &SurvivalMission::OnSpawnerFinished);
    for (auto& t : defenceTargets)
        if (Target* target = t.get())
            target->onDestroyed.Subscribe(this, &SurvivalMission::OnDefenceDestroyed);
}

void SurvivalMission::OnSpawnerFinished(MissionUnitSpawner& spawner) {
    spawner.onFinished.Unsubscribe(this, &SurvivalMission::OnSpawnerFinished);
    MissionChecks::RemoveFirst(spawners, spawner);
    // With two spawners, the first to finish leaves one listed and the mission goes on; the second
    // completes it.
    if (spawners.empty()) Complete();
}

void SurvivalMission::OnDefenceDestroyed(Target& target) {
    target.onDestroyed.Unsubscribe(this, &SurvivalMission::OnDefenceDestroyed);
    MissionChecks::RemoveFirst(defenceTargets, target);
    // Checked only after a loss, so a mission that starts with no targets does not fail here.
    if (defenceTargets.empty()) Fail();
}

AutoPilotGoal::Goal SurvivalMission::CurrentGoal() const {
    // List order sets the priority; empty references and destroyed targets are passed over.
    for (const auto& ref : defenceTargets)
        if (const Target* t = ref.get(); t && t->isAlive()) return {Kind::Defend, t->position(), 0};
    // Nothing to defend: the spawners' units are what the mission is won by, and those that
    // fly are the ones a ground target would leave behind the player's tail.
    return {Kind::Fight, {}, 0};
}
