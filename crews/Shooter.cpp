/*
 * Start subscribes to the turret's destruction, ticked physics steps pick or drop a target, and
 * Update steers the turret toward it each frame. The two update paths meet only in the target
 * reference, written through SetTarget.
 */
#include "crews/Shooter.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Shooter) {
    SKY_FIELD(turret).Required("a shooter needs the turret it serves");
    SKY_FIELD(range);
    SKY_FIELD(advance);
    SKY_FIELD(fraction);
    SKY_FIELD(unitMask);
}

void Shooter::Start() {
    if (!fraction.get()) fraction = Fraction::Find(tag());
    if (Turret* t = turret.get()) t->onDestroyed.Subscribe(this, &Shooter::OnTurretDestroyed);
}

void Shooter::OnTurretDestroyed(Target&) {
    setEnabled(false);
}

void Shooter::SetTarget(Target* value) {
    // Only going from a target to none resets the aim, so repeated empty searches leave the turret
    // alone.
    if (!value && target.get())
        if (Turret* t = turret.get()) t->ResetAim();
    target = value;
}

void Shooter::UpdateTarget() {
    Target* held = target.get();
    if (held && held->isAlive()) {
        // After a drop, the search for a replacement waits until the next revision.
        if (glm::distance(held->position(), position()) > range) SetTarget(nullptr);
        return;
    }
    Target* found = nullptr;
    if (const Fraction* side = fraction.get()) {
        engine::Vec3 p = position();
        // The z bounds cover one axis; the predicate then tests the full distance.
        found = side->FirstEnemy(p.z - range, p.z + range, [&](const Target& enemy) {
            return enemy.armor.CheckMask(unitMask) && glm::distance(enemy.position(), p) < range;
        });
    }
    SetTarget(found);
}

void Shooter::FixedUpdate() {
    if (GetTick(DELAY)) UpdateTarget();
}

void Shooter::Update() {
    Target* t = target.get();
    Turret* gun = turret.get();
    if (!t || !gun || !t->isAlive()) return;
    engine::Vec3 v = t->position() + t->forward() * advance - position();
    // Zeroing x keeps the aim in the y-z plane.
    gun->Aim(engine::Vec3(0, v.y, v.z));
}
