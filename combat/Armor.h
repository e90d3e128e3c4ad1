// The hit points of one target. Injury counts up from 0 and may pass `health` on the killing
// hit; every change of injury raises onUpdated. `type` is also a bit number in target masks
// and the AI's ranking of targets, so its numeric values matter.
#pragma once

#include "combat/Damage.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

#include <string>
#include <utility>
#include <vector>

class Armor {
public:
    enum class Type { Structure = 0, Infantry = 1, Vehicles = 2, Aircraft = 3 };

    engine::Event<Armor&> onUpdated;
    Type type = Type::Structure;
    // Must be above 0 (see Validate). A zero or negative value reads as an armor that is
    // already used up, never as a division by zero.
    float health = 0;

    // Share of health left, in [0, 1].
    float rate() const;
    float injury() const { return injury_; }

    // The intake of a hit: false (and nothing changes) when the armor is used up or the amount
    // for this armor's class is not above 0.
    bool Apply(const Damage& damage);
    bool Apply(float damage);
    float GetDamageValue(const Damage& damage) const;
    // The amount for this class as a share of health, at most 1.
    float GetDamageRate(const Damage& damage) const;
    // Heals; the overkill above health is used up first.
    void Restore(float value);
    void RestoreRate(float rate);
    void ResetInjury();
    // Whether bit number `type` of mask is set.
    bool CheckMask(int mask) const;
    // Sets the share of health left.
    void SetRate(float value);

    // Data errors of an authored armor, one message per fault, naming the field. Empty when
    // the armor is sound.
    static std::vector<std::string> Validate(const Armor& armor);

    static void Reflect(engine::StructReflector<Armor>& r) {
        SKY_FIELD(type);
        SKY_FIELD(health);
    }

private:
    void Updated() { onUpdated.Raise(*this); }
    float injury_ = 0;
};

template <>
struct engine::EnumNames<Armor::Type> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {
            {"Structure", 0}, {"Infantry", 1}, {"Vehicles", 2}, {"Aircraft", 3}};
        return names;
    }
};
