/*
 * Start ties a handler to each listed target and ally; a handler takes the destroyed one off its
 * list and ends the mission once that list is empty. CurrentGoal reads the same targets list
 * afresh on each call, so the autopilot's goal follows the list as it shrinks.
 */
#include "missions/DestroyMission.h"

#include "combat/Structure.h"
#include "engine/core/FieldCodecs.h"
#include "missions/MissionChecks.h"

SKY_REFLECT(DestroyMission) {
    SKY_FIELD(targets);
    SKY_FIELD(allies);
    r.Validator([](const DestroyMission& m, std::vector<std::string>& problems) {
        if (m.targets.empty())
            problems.push_back("targets: needs at least one target, or the mission never ends");
        // Start skips an empty entry, so no event would take it off the list and the list could
        // not run empty.
        MissionChecks::NoEmptyEntries("targets", m.targets, problems);
        MissionChecks::NoEmptyEntries("allies", m.allies, problems);
    });
}

void DestroyMission::Start() {
    for (auto& t : targets)
        if (Target* target = t.get())
            target->onDestroyed.Subscribe(this, &DestroyMission::OnTargetDestroyed);
    for (auto& a : allies)
        if (Target* ally = a.get())
            ally->onDestroyed.Subscribe(this, &DestroyMission::OnAllyDestroyed);
}

void DestroyMission::OnTargetDestroyed(Target& target) {
    MissionChecks::RemoveFirst(targets, target);
    if (targets.empty()) Complete();
}

void DestroyMission::OnAllyDestroyed(Target& ally) {
    MissionChecks::RemoveFirst(allies, ally);
    if (allies.empty()) Fail();
}

AutoPilotGoal::Goal DestroyMission::CurrentGoal() const {
    const Target* best = nullptr;
    int standing = 0;
    for (const auto& ref : targets)
        if (const Target* t = ref.get(); t && t->isAlive()) {
            ++standing;
            // The strict comparison keeps the earlier entry when two targets lie at the same z.
            if (!best || t->position().z < best->position().z) best = t;
        }
    if (!best) return {};
    // How far along the field its hit volume reaches either side: a bomb bursting that near the
    // middle still reaches it.
    float reach = 0;
    // Reach stays 0 for a target that is no Structure, or whose collider is absent or disabled.
    if (const auto* structure = dynamic_cast<const Structure*>(best))
        if (const engine::Collider* c = structure->structureCollider.get(); c && c->enabled())
            reach = c->bounds().extents.z;
    return {Kind::Bomb, best->position(), reach, standing == 1};
}
