// The census of a test scene's battle, for the run's report (--report): it follows every target
// in the scene at its start and every unit a spawner of the scene sends later (the engines of an
// airship with it), and keeps
//   destroyed          {armor class: count} of the enemy side's targets destroyed, by anyone
//   destroyedByPlayer  the same, counting only the kills whose last hit was the player's
//   alive              {side tag: count} of the followed targets alive now, turrets included
// The enemy side is the enemy of `playerSide`.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class UnitCensus : public engine::Behaviour {
    SKY_COMPONENT(UnitCensus, engine::Behaviour)

public:
    static constexpr int DELAY = 25; // physics steps between two counts of the living

    engine::Ref<Fraction> playerSide;

    // Follows the target and every target under it, once each.
    void Watch(Target& target);
    // The followed targets alive now, by side tag.
    void CountAlive();

    void Start() override;
    void FixedUpdate() override;

private:
    void OnSpawned(Target& unit);
    void OnHit(Target& target, const Damage& damage);
    std::string enemyTag() const;

    std::vector<engine::Ref<Target>> watched_;
    // The count's scratch, {tag, alive}, kept so a count allocates nothing once it has grown.
    std::vector<std::pair<std::string, int>> alive_;
    int steps_ = 0;
};
