// A side: its living registered targets and the opposing side, from which AI crews choose their
// enemies. Sides, their targets and their projectiles are told apart by the scene object's tag.
#pragma once

#include "combat/Target.h"
#include "combat/TargetIndex.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registered.h"

#include <string>
#include <vector>

class Fraction : public engine::Behaviour, public engine::Registered<Fraction> {
    SKY_COMPONENT(Fraction, engine::Behaviour)

public:
    // Listed (Registered): Find and the counts that run often read the list, not the scene.
    engine::Ref<Fraction> enemy;

    // The first side of the scene, or none.
    static Fraction* Find();
    // The first side whose object carries exactly this tag, or none.
    static Fraction* Find(const std::string& tag);

    // Members in order of registration; a target added twice is listed twice.
    const std::vector<engine::Ref<Target>>& units() const { return units_; }
    // The opposing side's members: its list itself, not a copy. Empty without an enemy.
    const std::vector<engine::Ref<Target>>& enemies() const;
    // The first member of the opposing side, in its list's order, that may lie within
    // [zMin, zMax] along z and for which visit(target) returns true; null without an enemy.
    // The crews' searches go through here, not through enemies(): see TargetIndex.
    template <class F>
    Target* FirstEnemy(float zMin, float zMax, F&& visit) const {
        const Fraction* side = enemy.get();
        return side ? side->index_.First(side->units_, zMin, zMax, visit) : nullptr;
    }
    // Sum of the members' limit.
    int limit() const { return limit_; }

    // Joins until destroyed or removed; a pooled unit spawned again must be added again.
    void AddUnit(Target& unit);
    void RemoveUnit(Target& unit);

private:
    void OnUnitDestroyed(Target& unit);
    std::vector<engine::Ref<Target>> units_;
    TargetIndex index_; // over units_
    int limit_ = 0;
};
