#include "spawning/UnitCountSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UnitCountSpawner) {
    SKY_FIELD(spawnerDelegate).Required("the spawner needs a delegate to make its units");
    SKY_FIELD(spawnDelay);
    SKY_FIELD(maxUnitLimit);
    SKY_FIELD(maxUnitCount);
    SKY_FIELD(prespawnCount);
    SKY_FIELD(deactivate);
    r.Validator([](const UnitCountSpawner& s, std::vector<std::string>& problems) {
        if (s.maxUnitLimit <= 0)
            problems.push_back("maxUnitLimit: must be above 0, or nothing ever comes");
        if (s.spawnDelay < 0) problems.push_back("spawnDelay: must not be negative");
    });
}

void UnitCountSpawner::SetActive(bool value) {
    deactivate = !value;
    if (value) Prespawn();
}

void UnitCountSpawner::Start() {
    if (!deactivate) Prespawn();
}

void UnitCountSpawner::Prespawn() {
    for (int i = 0; i < prespawnCount; ++i)
        if (Target* unit = SpawnStep())
            unit->setPosition(unit->position() + forward() * (spawnDelay * static_cast<float>(i)));
}

Target* UnitCountSpawner::SpawnStep() {
    MissionUnitSpawnerDelegate* delegate = spawnerDelegate.get();
    Target* unit = delegate ? delegate->SpawnUnit() : nullptr;
    if (!unit) return nullptr;
    unit->onDestroyed.Subscribe(this, &UnitCountSpawner::OnUnitDestroyed);
    ++unitLimit;
    ++unitCount;
    UnitSpawned(*unit);
    return unit;
}

void UnitCountSpawner::OnUnitDestroyed(Target& unit) {
    unit.onDestroyed.Unsubscribe(this, &UnitCountSpawner::OnUnitDestroyed);
    --unitLimit;
}

void UnitCountSpawner::FixedUpdate() {
    if (deactivate) return;
    if (unitLimit == 0 && unitCount >= maxUnitCount) {
        deactivate = true;
        Finish();
        return;
    }
    if (unitLimit >= maxUnitLimit || unitCount >= maxUnitCount) return;
    if (timer < spawnDelay) {
        timer += engine::Time::deltaTime();
        return;
    }
    timer = 0;
    SpawnStep();
}
