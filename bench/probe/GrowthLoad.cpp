/*
 * Loads the two plane templates, finds a general for each side, then spawns planes in opposing
 * pairs and hands each one created to its general. All four lookups must succeed, or it reports
 * the problem and spawns nothing.
 */
#include "GrowthLoad.h"

#include "combat/Airplane.h"
#include "crews/General.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "player/AirplaneBridge.h"

#include <cstdio>

namespace probe {

using namespace engine;

void AddGrowthLoad(Runtime& rt, int perSide) {
    auto* wasp = Resources::Load<Airplane>("templates/Units/Enemy_Wasp");
    auto* wingman = Resources::Load<Airplane>("templates/Units/Friend_Wingman");
    General* enemy = nullptr;
    General* friendly = nullptr;
    // A general whose object isn't named "Enemy" counts as friendly, and a later match replaces an
    // earlier one.
    for (General* g : rt.FindObjectsOfType<General>())
        (g->gameObject().name() == "Enemy" ? enemy : friendly) = g;
    if (!wasp || !wingman || !enemy || !friendly) {
        std::fprintf(stderr, "skyreel_probe: --probe-units needs the Dogfight scene\n");
        return;
    }
    wasp->armor.health = 1e9f;
    wingman->armor.health = 1e9f;
    // Over the Dogfight's field (z -50 ... 50, y -7 ... 7), the two sides mixed.
    for (int i = 0; i < perSide; ++i) {
        // With perSide 4, z is -48, -24, 0 and 24; a perSide of 0 never reaches the division.
        const float z = -48.0f + 96.0f * static_cast<float>(i) / static_cast<float>(perSide);
        const float y = -3.0f + static_cast<float>(i % 8);
        if (Target* t = AirplaneBridge::Instantiate(wasp, {0, y, z}, math::Euler({0, 180, 0})))
            enemy->OnUnitSpawned(*t);
        if (Target* t = AirplaneBridge::Instantiate(wingman, {0, y + 0.5f, z + 1.0f},
                                                    math::Euler({0, 0, 0})))
            friendly->OnUnitSpawned(*t);
    }
}

} // namespace probe
