/*
 * Runs one airship weapon in two rhythms: physics steps revise the target, frames aim and fire at
 * it. Start settles the side and the centre of the field of fire, which Search and InReach both
 * read. Target changes go through SetTarget, so that losing one also resets the weapon's aim.
 */
#include "crews/Gunner.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Gunner) {
    SKY_FIELD(id);
    SKY_FIELD(airship);
    SKY_FIELD(range);
    SKY_FIELD(angle);
    SKY_FIELD(unitMask);
    SKY_FIELD(filter);
    SKY_FIELD(fraction);
    r.Validator([](const Gunner& g, std::vector<std::string>& problems) {
        const Airship* ship = g.airship.get();
        if (!ship)
            problems.push_back("airship: a gunner needs the airship whose weapon it serves");
        else if (!ship->HasWeapon(g.id))
            problems.push_back("id: " + std::to_string(g.id) +
                               " is not an index of the airship's weapons");
    });
}

void Gunner::Start() {
    Airship* ship = airship.get();
    // A side set in the scene wins; the airship's tag is only the fallback.
    if (!fraction.get() && ship) fraction = Fraction::Find(ship->tag());
    attackDirection = forward();
}

bool Gunner::InReach(const Target& t) const {
    engine::Vec3 v = t.position() - position();
    // Both limits are inclusive here but strict in Search: with range 10, a target at exactly 10
    // is kept but would not be newly picked.
    return glm::length(v) <= range &&
           glm::dot(attackDirection, engine::math::Normalize(v)) >= angle;
}

Target* Gunner::Search() const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    engine::Vec3 p = position();
    engine::Vec3 filtered = p * filter;
    // The z window only narrows the candidates. Distance is measured from the filtered position,
    // direction from the real one.
    return side->FirstEnemy(filtered.z - range, filtered.z + range, [&](const Target& enemy) {
        if (!enemy.armor.CheckMask(unitMask)) return false;
        engine::Vec3 e = enemy.position();
        if (glm::distance(filtered, e) >= range) return false;
        return glm::dot(attackDirection, engine::math::Normalize(e - p)) > angle;
    });
}

void Gunner::SetTarget(Target* value) {
    // Must run before the assignment, while the old target still tells a loss from having had
    // none.
    if (!value && target.get())
        if (Airship* ship = airship.get()) ship->ResetAim(id);
    target = value;
}

void Gunner::UpdateTarget() {
    Target* t = target.get();
    // A live target out of reach is only dropped, and the search waits for the next revision; a
    // dead one is replaced at once.
    if (t && t->isAlive())
        SetTarget(InReach(*t) ? t : nullptr);
    else
        SetTarget(Search());
}

void Gunner::FixedUpdate() {
    if (GetTick(DELAY)) UpdateTarget();
}

void Gunner::Update() {
    Target* t = target.get();
    Airship* ship = airship.get();
    // The target can die between revisions, so its life is tested again each frame.
    if (!t || !ship || !t->isAlive()) return;
    engine::Vec3 v = t->position() - position();
    ship->Aim(id, engine::Vec3(0, v.y, v.z));
    ship->Fire(id);
}
