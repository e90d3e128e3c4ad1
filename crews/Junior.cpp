/*
 * Gives crews null-tolerant access to their commander's enemies, as a list or as a search near a
 * point.
 */
#include "crews/Junior.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Junior) {
    r.Abstract();
}

const std::vector<engine::Ref<Target>>& Junior::enemies() const {
    static const std::vector<engine::Ref<Target>> none;
    Commander* c = commander.get();
    return c ? c->GetEnemies() : none;
}

Target* Junior::FindEnemyWithMask(engine::Vec3 point, float radius, int mask) const {
    // The z window only preselects; the mask and the full distance decide, with `radius` itself
    // excluded.
    return FirstEnemy(point.z - radius, point.z + radius, [&](const Target& enemy) {
        return enemy.armor.CheckMask(mask) && glm::distance(enemy.position(), point) < radius;
    });
}
