// Everything in a mission that can be shot at. Reports two events that most of the game
// follows: onHit (sides, status bars, the HUD) and onDestroyed (sides, spawners, scoring,
// objectives, marks).
#pragma once

#include "combat/Armor.h"
#include "combat/Hitable.h"
#include "core/AObject.h"
#include "core/SceneResources.h"
#include "engine/core/Event.h"

class Target : public AObject, public Hitable {
    SKY_COMPONENT(Target, AObject)

public:
    engine::Event<Target&, const Damage&> onHit;
    engine::Event<Target&> onDestroyed;
    // Owner id: 1 is the player's plane. Passed into the damage its weapons deal.
    int id = 0;
    Armor armor;
    // Weight this target adds to its side's limit while it is a member.
    int limit = 0;

    // Kinds that stay in the scene as wrecks override this.
    virtual bool isAlive() const;
    // Raises onHit only; the armor is applied by the kinds (see StandardHit).
    void Hit(const Damage& damage, engine::Vec3 point) override;
    // Raises onDestroyed only; the kinds add their removal.
    virtual void Destroy();
    float armorRate() const { return armor.rate(); }

    // The pool contract of the kinds that come and go in a mission (planes, ground units,
    // airships, barrels). Init activates an instance just taken from the pool (a pooled one
    // comes back whole and stopped); Remove stops it, makes its armor whole again, deactivates
    // it and queues it under its template's name. Kinds add their own steps around both.
    virtual void Init(engine::Vec3 position, engine::Quat rotation);
    virtual void Remove();

protected:
    // Abstract: only its kinds exist in a scene.
    Target() = default;

    // Called on a template of kind T: an instance from the scene's pool at the pose, its Init
    // run. The kinds' Instantiate.
    template <class T>
    T* FromPool(engine::Vec3 position, engine::Quat rotation) const {
        T* t = SceneResources::Pop<T>(static_cast<const T&>(*this), position, rotation);
        if (t) t->Init(position, rotation);
        return t;
    }
    // Remove's first step: the kind's movement stopped. Nothing by default.
    virtual void StopMoving() {}

    // The standard hit of every kind with armor, up to its explode step: offers the damage to
    // the armor and raises onHit once the armor has taken it. Returns true when the armor has
    // now run out, and the caller explodes the target.
    // A target that is no longer alive takes nothing: an area explosion hits each collider of a
    // target in turn, and after the first hit has destroyed it (and reset its armor for the
    // pool) the second must not destroy, score or pool it again.
    bool StandardHit(const Damage& damage, engine::Vec3 point);
};
