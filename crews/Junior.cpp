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
    for (const engine::Ref<Target>& ref : enemies()) {
        Target* enemy = ref.get();
        if (!enemy || !enemy->armor.CheckMask(mask)) continue;
        if (glm::distance(enemy->position(), point) < radius) return enemy;
    }
    return nullptr;
}
