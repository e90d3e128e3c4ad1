/*
 * Keeps the counts of units alive and sent for spawners that send them singly. Start and SetActive
 * lead through Activate to Prespawn, which uses the same SpawnStep as the kinds' timers; each
 * destruction comes back through OnUnitDestroyed.
 */
#include "spawning/SingleUnitSpawner.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SingleUnitSpawner) {
    r.Abstract();
    SKY_FIELD(spawnerDelegate).Required("the spawner needs a delegate to make its units");
    SKY_FIELD(spawnDelay);
    SKY_FIELD(maxUnitLimit);
    SKY_FIELD(prespawnCount);
    SKY_FIELD(deactivate);
    r.Validator([](const SingleUnitSpawner& s, std::vector<std::string>& problems) {
        if (s.maxUnitLimit < 0)
            problems.push_back("maxUnitLimit: must not be negative (0: only a warehouse trigger "
                               "sends its units)");
        if (s.spawnDelay < 0) problems.push_back("spawnDelay: must not be negative");
        if (s.prespawnCount < 0) problems.push_back("prespawnCount: must not be negative");
    });
}

// Earlier activations are not remembered: a further call with true pre-spawns again.
void SingleUnitSpawner::SetActive(bool value) {
    deactivate = !value;
    if (value) Activate();
}

void SingleUnitSpawner::Start() {
    if (!deactivate) Activate();
}

void SingleUnitSpawner::Activate() {
    if (!spawnerDelegate.get()) {
        deactivate = true;
        if (!hasFinished()) Finish();
        return;
    }
    Prespawn();
}

void SingleUnitSpawner::Prespawn() {
    // With spawnDelay 2 and prespawnCount 3 the units are moved 0, 2 and 4 forward. The move
    // follows onUnitSpawned, so listeners still see the unmoved position.
    for (int i = 0; i < prespawnCount; ++i)
        if (Target* unit = SpawnStep())
            unit->setPosition(unit->position() + forward() * (spawnDelay * static_cast<float>(i)));
}

Target* SingleUnitSpawner::SpawnStep() {
    MissionUnitSpawnerDelegate* delegate = spawnerDelegate.get();
    Target* unit = delegate ? delegate->SpawnUnit() : nullptr;
    if (!unit) return nullptr;
    unit->onDestroyed.Subscribe(this, &SingleUnitSpawner::OnUnitDestroyed);
    // Counted before the event, so a listener reading the counts finds this unit included.
    ++unitLimit;
    ++unitCount;
    UnitSpawned(*unit);
    return unit;
}

void SingleUnitSpawner::OnUnitDestroyed(Target& unit) {
    unit.onDestroyed.Unsubscribe(this, &SingleUnitSpawner::OnUnitDestroyed);
    // Lowered before OnUnitLost, because kinds test there whether none is left.
    --unitLimit;
    OnUnitLost(unit);
    CheckExhausted();
}
