// One hit's damage: an amount for each class of armor, and who dealt it. The armor that is hit
// takes exactly the amount of its own class; there is no multiplier table and no falloff.
#pragma once

struct Damage {
    float structure = 0;
    float infantry = 0;
    float vehicles = 0;
    float aircraft = 0;
    // Owner id of the shooter (1 is the player); 0 when nobody in particular.
    int weapon = 0;

    Damage() = default;
    explicit Damage(float damage)
        : structure(damage), infantry(damage), vehicles(damage), aircraft(damage) {}
    Damage(float structure, float infantry, float vehicles, float aircraft, int weapon = 0)
        : structure(structure), infantry(infantry), vehicles(vehicles), aircraft(aircraft),
          weapon(weapon) {}
    // Every amount scaled by rate.
    Damage(float structure, float infantry, float vehicles, float aircraft, int weapon, float rate)
        : Damage(structure * rate, infantry * rate, vehicles * rate, aircraft * rate, weapon) {}
};
