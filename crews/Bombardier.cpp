#include "crews/Bombardier.h"

#include "engine/core/FieldCodecs.h"

#include <cmath>

SKY_REFLECT(Bombardier) {
    SKY_FIELD(airship).Required("a bombardier needs its airship");
    SKY_FIELD(advance);
    SKY_FIELD(range);
    SKY_FIELD(unitMask);
}

bool Bombardier::EnemyUnderDropPoint() const {
    float z1 = (position() + forward() * advance).z;
    for (const engine::Ref<Target>& ref : enemies()) {
        const Target* enemy = ref.get();
        if (!enemy || !enemy->armor.CheckMask(unitMask)) continue;
        if (std::abs(enemy->position().z - z1) < range) return true;
    }
    return false;
}

void Bombardier::FixedUpdate() {
    Airship* ship = airship.get();
    if (!ship) return;
    BombLauncher* launcher = ship->bombLauncher.get();
    if (!launcher || !launcher->ready()) return;
    if (EnemyUnderDropPoint()) ship->DropBomb();
}
