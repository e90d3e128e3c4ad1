// The four amounts of one source of damage (a bullet, a bomb, a barrel), as scene data; builds
// the damage records that source deals.
#pragma once

#include "combat/Damage.h"
#include "engine/core/Reflection.h"

struct DamageConfigurator {
    float structure = 0;
    float infantry = 0;
    float vehicles = 0;
    float aircraft = 0;

    DamageConfigurator() = default;
    DamageConfigurator(float structure, float infantry, float vehicles, float aircraft)
        : structure(structure), infantry(infantry), vehicles(vehicles), aircraft(aircraft) {}

    Damage damage() const { return Damage(structure, infantry, vehicles, aircraft); }
    Damage GetDamageWithWeapon(int weapon) const {
        return Damage(structure, infantry, vehicles, aircraft, weapon);
    }
    Damage GetDamageWithRate(int weapon, float rate) const {
        return Damage(structure, infantry, vehicles, aircraft, weapon, rate);
    }

    static void Reflect(engine::StructReflector<DamageConfigurator>& r) {
        SKY_FIELD(structure);
        SKY_FIELD(infantry);
        SKY_FIELD(vehicles);
        SKY_FIELD(aircraft);
    }
};
