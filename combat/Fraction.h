// A side: its living registered targets and the opposing side, from which AI crews choose their
// enemies. Sides, their targets and their projectiles are told apart by the scene object's tag.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class Fraction : public engine::Behaviour {
    SKY_COMPONENT(Fraction, engine::Behaviour)

public:
    engine::Ref<Fraction> enemy;

    // The first side of the scene, or none.
    static Fraction* Find();
    // The first side whose object carries exactly this tag, or none.
    static Fraction* Find(const std::string& tag);

    // Members in order of registration; a target added twice is listed twice.
    const std::vector<engine::Ref<Target>>& units() const { return units_; }
    // The opposing side's members: its list itself, not a copy. Empty without an enemy.
    const std::vector<engine::Ref<Target>>& enemies() const;
    // Sum of the members' limit.
    int limit() const { return limit_; }

    // Joins until destroyed or removed; a pooled unit spawned again must be added again.
    void AddUnit(Target& unit);
    void RemoveUnit(Target& unit);

private:
    void OnUnitDestroyed(Target& unit);
    std::vector<engine::Ref<Target>> units_;
    int limit_ = 0;
};
