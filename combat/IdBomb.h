// A bomb that tells friend from foe by owner id instead of side: it hurts every target but its
// owner's own, so a player's bomb (id 1) hits enemies and friendly units alike but never the
// player's plane. Falls as a Bomb.
#pragma once

#include "combat/Bomb.h"

class Target;

class IdBomb : public Bomb {
    SKY_COMPONENT(IdBomb, Bomb)

protected:
    bool Triggers(const engine::Collider& other) const override;
    void Splash() override;

private:
    // A target other than the owner's: the only thing on the hittable layer it reacts to.
    Target* Foe(const engine::Collider& collider) const;
};
