#include "combat/ExplosionBarrel.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(ExplosionBarrel) {
    SKY_FIELD(barrel).Required("the mine needs the barrel it blows up");
    SKY_FIELD(mountCollision).Required("the mine needs the damage it deals");
    SKY_FIELD(range);
    SKY_FIELD(addToFraction);
    SKY_FIELD(targetMask);
    SKY_FIELD(weaponID);
    SKY_FIELD(fraction);
    r.Validator([](const ExplosionBarrel& m, std::vector<std::string>& problems) {
        if (m.targetMask == 0)
            problems.push_back("targetMask: 0 lets no armor class set the mine off, so it never "
                               "goes off; set bit n for armor type n (8: aircraft)");
        if (!(m.range > 0))
            problems.push_back("range: a mine with no trigger radius never goes off");
    });
}

void ExplosionBarrel::OnEnable() {
    if (!fraction.get()) fraction = Fraction::Find(tag());
    Fraction* side = fraction.get();
    Barrel* body = barrel.get();
    if (side && body && addToFraction) side->AddUnit(*body);
}

// Members that are no longer alive (an engine of an airship gone back to the pool) are passed
// over: a ghost at the place a unit left would set the mine off for nothing.
Target* ExplosionBarrel::Trigger() const {
    const Fraction* side = fraction.get();
    if (!side) return nullptr;
    const engine::Vec3 p = position();
    return side->FirstEnemy(p.z - range, p.z + range, [&](const Target& enemy) {
        return enemy.isAlive() && enemy.armor.CheckMask(targetMask) &&
               glm::distance(enemy.position(), p) < range;
    });
}

void ExplosionBarrel::FixedUpdate() {
    if (!GetTick(DELAY)) return;
    Target* enemy = Trigger();
    if (!enemy) return;
    Barrel* body = barrel.get();
    // The damage first, at the barrel: the enemy may leave its side's list on this hit.
    if (MountCollision* damage = mountCollision.get())
        damage->Collide(*enemy, body ? body->position() : position(), weaponID);
    if (body) body->Explode();
}
