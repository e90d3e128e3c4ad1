#include "combat/Target.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Target) {
    SKY_FIELD(id);
    SKY_FIELD(armor);
    SKY_FIELD(limit);
    r.Validator([](const Target& target, std::vector<std::string>& problems) {
        for (const std::string& problem : Armor::Validate(target.armor))
            problems.push_back("armor." + problem);
    });
}

bool Target::isAlive() const {
    return gameObject().activeSelf();
}

void Target::Hit(const Damage& damage, engine::Vec3 point) {
    (void)point;
    onHit.Raise(*this, damage);
}

void Target::Destroy() {
    onDestroyed.Raise(*this);
}

bool Target::StandardHit(const Damage& damage, engine::Vec3 point) {
    if (!isAlive()) return false;
    if (!armor.Apply(damage)) return false;
    Target::Hit(damage, point);
    return armorRate() <= 0;
}
