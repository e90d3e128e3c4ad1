#include "crews/Bombardier.h"

#include <cmath>

SKY_REFLECT(Bombardier) {
    r.Field("airship", &Bombardier::airship);
    r.Field("advance", &Bombardier::advance);
    r.Field("range", &Bombardier::range);
    r.Field("unitMask", &Bombardier::unitMask);
    r.Validator([](const Bombardier& b, std::vector<std::string>& problems) {
        if (!b.airship.get()) problems.push_back("airship: a bombardier needs its airship");
    });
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
