#include "spawning/SpawnerDisabler.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SpawnerDisabler) {
    SKY_FIELD(unitSpawner).Required("needs the spawner to stop");
    SKY_FIELD(target).Required("needs the target to watch");
}

void SpawnerDisabler::Start() {
    if (Target* t = target.get())
        t->onDestroyed.Subscribe(this, &SpawnerDisabler::OnTargetDestroyed);
}

void SpawnerDisabler::OnTargetDestroyed(Target& destroyed) {
    (void)destroyed;
    if (UnitSpawner* s = unitSpawner.get()) s->setEnabled(false);
}
