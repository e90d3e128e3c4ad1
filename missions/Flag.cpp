/*
 * Start looks up the side by the object's tag, and FixedUpdate searches that side's enemies for
 * one to take the flag. With no side found, the search never runs.
 */
#include "missions/Flag.h"

#include "engine/core/FieldCodecs.h"

#include <glm/geometric.hpp>

SKY_REFLECT(Flag) {
    SKY_FIELD(radius);
    SKY_FIELD(flagRenderer);
    SKY_FIELD(defeatFlagMaterial);
    SKY_FIELD(unitMask);
    r.Validator([](const Flag& f, std::vector<std::string>& problems) {
        if (f.tag().empty())
            problems.push_back("its object needs a side tag (Friend or Foe): a flag of no side "
                               "has no enemies to be taken by");
        if (f.unitMask & (1 << static_cast<int>(Armor::Type::Aircraft)))
            problems.push_back("unitMask: includes aircraft; a plane flying past would take "
                               "the flag");
        if (!(f.radius > 0)) problems.push_back("radius: must be above 0");
    });
}

void Flag::Start() {
    fraction_ = Fraction::Find(tag());
}

void Flag::FixedUpdate() {
    const Fraction* side = fraction_.get();
    if (!GetTick(5) || !side) return;
    const engine::Vec3 p = position();
    // The z range narrows the search and the distance test decides: with radius 10, an enemy 8
    // along and 8 up is in range but about 11.3 away, so it does not count.
    const Target* enemy = side->FirstEnemy(p.z - radius, p.z + radius, [&](const Target& e) {
        return e.isAlive() && e.armor.CheckMask(unitMask) &&
               glm::distance(e.position(), p) < radius;
    });
    if (!enemy) return;
    // Set before Destroy, so a handler run by it already finds captured() true.
    captured_ = true;
    if (engine::Renderer* r = flagRenderer.get(); r && defeatFlagMaterial)
        r->setSharedMaterial(defeatFlagMaterial);
    Destroy();
}
