/*
 * Keeps damage as an injury measured against health, and derives the remaining rate from the two.
 * Apply adds to the injury, the restoring calls lower or reset it, and each change ends in
 * Updated. Once the injury reaches health, Apply refuses further damage until the injury is
 * lowered.
 */
#include "combat/Armor.h"

#include <algorithm>
#include <cmath>

namespace {
// A health of 0 or less would divide by zero; such an armor counts as used up.
bool Usable(float health) {
    return health > 0;
}
} // namespace

float Armor::rate() const {
    if (!Usable(health)) return 0;
    // Health 100 and injury 30 give 0.7; an injury of 130 would give -0.3 and is raised to 0.
    return std::clamp(1 - injury_ / health, 0.f, 1.f);
}

bool Armor::Apply(const Damage& damage) {
    if (injury_ >= health) return false;
    float amount = GetDamageValue(damage);
    // Written this way round, the test turns away NaN as well as zero and negative amounts.
    if (!(amount > 0)) return false;
    injury_ += amount;
    Updated();
    return true;
}

bool Armor::Apply(float damage) {
    if (!(damage > 0) || injury_ >= health) return false;
    injury_ += damage;
    Updated();
    return true;
}

float Armor::GetDamageValue(const Damage& damage) const {
    switch (type) {
    case Type::Structure:
        return damage.structure;
    case Type::Infantry:
        return damage.infantry;
    case Type::Vehicles:
        return damage.vehicles;
    case Type::Aircraft:
        return damage.aircraft;
    }
    return 0; // a stored type outside the four classes
}

float Armor::GetDamageRate(const Damage& damage) const {
    float amount = GetDamageValue(damage);
    if (!Usable(health)) return amount > 0 ? 1.f : 0.f;
    return std::min(amount / health, 1.f);
}

void Armor::Restore(float value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow.
    injury_ = std::clamp(injury_ - value, 0.f, std::max(health, 0.f));
    Updated();
}

void Armor::RestoreRate(float value) {
    injury_ = std::clamp(injury_ - health * value, 0.f, std::max(health, 0.f));
    Updated();
}

void Armor::ResetInjury() {
    injury_ = 0;
    Updated();
}

bool Armor::CheckMask(int mask) const {
    int bit = static_cast<int>(type);
    // Shifting by a negative count is undefined, and bit 31 would be the sign bit of a 32-bit int.
    if (bit < 0 || bit > 30) return false;
    return (mask & (1 << bit)) != 0;
}

void Armor::SetRate(float value) {
    // Rate 0.25 with health 200 sets the injury to 150.
    injury_ = (1 - std::clamp(value, 0.f, 1.f)) * health;
    Updated();
}

std::vector<std::string> Armor::Validate(const Armor& armor) {
    std::vector<std::string> errors;
    if (!(armor.health > 0) || !std::isfinite(armor.health))
        errors.push_back("health: must be a finite number above 0, got " +
                         std::to_string(armor.health));
    int type = static_cast<int>(armor.type);
    if (type < 0 || type > 3)
        errors.push_back("type: must be Structure (0), Infantry (1), Vehicles (2) or Aircraft "
                         "(3), got " +
                         std::to_string(type));
    return errors;
}
