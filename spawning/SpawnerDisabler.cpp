#include "spawning/SpawnerDisabler.h"

#include "spawning/MissionUnitSpawner.h"

SKY_REFLECT(SpawnerDisabler) {
    r.Field("unitSpawner", &SpawnerDisabler::unitSpawner);
    r.Field("target", &SpawnerDisabler::target);
    r.Validator([](const SpawnerDisabler& d, std::vector<std::string>& problems) {
        if (!d.unitSpawner.get()) problems.push_back("unitSpawner: needs the spawner to stop");
        if (!d.target.get()) problems.push_back("target: needs the target to watch");
    });
}

void SpawnerDisabler::Start() {
    if (Target* t = target.get())
        t->onDestroyed.Subscribe(this, &SpawnerDisabler::OnTargetDestroyed);
}

void SpawnerDisabler::OnTargetDestroyed(Target& destroyed) {
    (void)destroyed;
    UnitSpawner* s = unitSpawner.get();
    if (auto* mission = dynamic_cast<MissionUnitSpawner*>(s))
        mission->Exhaust(); // counts as done once its units are gone
    else if (s)
        s->setEnabled(false);
}
