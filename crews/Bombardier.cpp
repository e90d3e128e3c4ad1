/*
 * Drops a bomb through the airship when an enemy is near the drop point. The launcher is checked
 * first, so no enemy search runs until it is ready.
 */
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
    // The distance test is strict: with z1 = 10 and range 0.5, an enemy at 10.5 does not count.
    return FirstEnemy(z1 - range, z1 + range, [&](const Target& enemy) {
               return enemy.armor.CheckMask(unitMask) && std::abs(enemy.position().z - z1) < range;
           }) != nullptr;
}

void Bombardier::FixedUpdate() {
    Airship* ship = airship.get();
    if (!ship) return;
    BombLauncher* launcher = ship->bombLauncher.get();
    if (!launcher || !launcher->ready()) return;
    if (EnemyUnderDropPoint()) ship->DropBomb();
}
