/*
 * On ticked physics steps Decide refreshes the target, then either engages it or, if the unit
 * stands still, sets it off. Movement state is read from the unit each time rather than remembered
 * here.
 */
#include "crews/Soldier.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Soldier) {
    SKY_FIELD(unit).Required("a soldier needs the unit it drives");
    SKY_FIELD(range);
    SKY_FIELD(unitMask);
}

namespace {

bool IsMoving(const Unit& u) {
    const Movement* m = u.movement.get();
    return m && m->activeState() == Movement::State::Move;
}

} // namespace

void Soldier::SetOff(Unit& u) {
    engine::Vec3 p = u.position();
    engine::Vec3 f = u.forward();
    // Without a commander there is nowhere to head for: straight on, the way it faces.
    Commander* c = commander.get();
    // With no commander, a - p equals the forward vector, so the dot product below stays positive
    // and the unit doesn't turn.
    engine::Vec3 a = c ? c->GetAttackPoint(p) : p + f;
    if (glm::dot(f, a - p) < 0)
        u.goTransform().Rotate(engine::Vec3(0, 1, 0), 180.0f, engine::Space::Self);
    u.ResetAim();
    // For a unit at z 5 facing +z with its point at z 2, the dot product is -3: it turns round and
    // moves with z -1.
    u.Move(engine::Vec3(0, 0, a.z > p.z ? 1.0f : -1.0f));
}

void Soldier::Engage(Unit& u, Target& t) {
    // Halting comes before the range check, so even a target about to be dropped stops the unit.
    if (IsMoving(u)) u.Stop();
    engine::Vec3 v = t.position() - u.position();
    if (glm::length(v) < range) {
        u.Aim(engine::math::Normalize(engine::Vec3(0, v.y, v.z)));
        u.Fire();
    } else {
        target = nullptr;
    }
}

void Soldier::Decide() {
    Unit* u = unit.get();
    if (!u) return;
    Target* t = target.get();
    if (!t || !t->isAlive()) {
        t = FindEnemyWithMask(position(), range, unitMask);
        target = t;
    }
    if (t)
        Engage(*u, *t);
    else if (!IsMoving(*u))
        SetOff(*u);
}

void Soldier::FixedUpdate() {
    if (GetTick(DELAY)) Decide();
}
