// The points an enemy target pays the player when it is destroyed, placed on the target's
// object. The player's hits earn the bonus: in full after any hit, or with enableAssist in
// proportion to each hit's share of the target's health (rounded down per hit); on destruction
// the earned points, at most `points`, go to the frags controller. A pooled target keeps its
// bonus for every life and starts each life at 0.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "player/FragsController.h"

class FragBonus : public engine::Behaviour {
    SKY_COMPONENT(FragBonus, engine::Behaviour)

public:
    engine::Ref<Target> target;
    FragsController::FragType fragType = FragsController::FragType::Airplane;
    int points = 1;
    bool enableAssist = false;

    int assistPoints() const { return assistPoints_; }

    void Start() override;

private:
    void OnHit(Target& hit, const Damage& damage);
    void OnDestroyed(Target& destroyed);

    engine::Ref<FragsController> fragsController_;
    int assistPoints_ = 0;
};
