/*
 * Answers geometric questions about sky mines and anti-aircraft guns by walking the lists their
 * classes keep. The mine queries share IsSkyMine as their filter, then compare distances along and
 * off a line of flight. The gun queries work along z alone, and two of them take each gun's reach
 * from its Shooter crew. Nothing is stored between calls.
 */
#include "crews/HazardPicture.h"

#include "combat/Armor.h"
#include "combat/ExplosionBarrel.h"
#include "combat/MachineGun.h"
#include "combat/Turret.h"
#include "crews/Shooter.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec3;

bool HazardPicture::IsSkyMine(const ExplosionBarrel& mine, const std::string& enemyTag) {
    // Armor types serve as bit positions, so the mask test asks whether the mine's targets include
    // aircraft.
    constexpr int AIRCRAFT = 1 << static_cast<int>(Armor::Type::Aircraft);
    const Barrel* body = mine.barrel.get();
    return (mine.targetMask & AIRCRAFT) != 0 && mine.gameObject().activeInHierarchy() &&
           mine.enabled() && body && body->isAlive() && mine.tag() == enemyTag;
}

const ExplosionBarrel* HazardPicture::MineOnPath(const std::string& enemyTag, Vec3 position,
                                                 Vec3 forward, float ahead, float wide) {
    const ExplosionBarrel* best = nullptr;
    float bestAlong = std::numeric_limits<float>::max();
    for (const ExplosionBarrel* mine : ExplosionBarrel::existing()) {
        if (!IsSkyMine(*mine, enemyTag)) continue;
        const Vec3 to = mine->position() - position;
        // With a unit `forward` this is the distance along the nose. For forward (0, 0, 1) and
        // `to` (0, 1, 8), along is 8 and the offset from the line is 1.
        const float along = glm::dot(to, forward);
        if (along <= 0 || along > ahead || along >= bestAlong) continue;
        if (glm::length(to - forward * along) > wide) continue;
        best = mine;
        bestAlong = along;
    }
    return best;
}

const ExplosionBarrel* HazardPicture::MineInTheWay(const std::string& enemyTag, Vec3 position,
                                                   Vec3 velocity, float seconds, float miss) {
    const float speed2 = glm::dot(velocity, velocity);
    // A plane at rest has no closest pass, and the division by speed2 below needs it above zero.
    if (speed2 <= 0) return nullptr;
    const ExplosionBarrel* worst = nullptr;
    // Starting from `miss` makes one comparison serve as both the threshold and the search for the
    // minimum.
    float worstPass = miss;
    for (const ExplosionBarrel* mine : ExplosionBarrel::existing()) {
        if (!IsSkyMine(*mine, enemyTag)) continue;
        const Vec3 rel = mine->position() - position;
        // Behind the plane it is being left: nothing to do about it.
        if (glm::dot(rel, velocity) < 0) continue;
        // The moment of the closest pass, held to the look-ahead.
        const float when = std::min(glm::dot(rel, velocity) / speed2, seconds);
        // For rel (0, 1, 10) and velocity (0, 0, 5), the closest pass comes after 50 / 25 = 2
        // seconds, at distance 1. With `seconds` at 1 the plane is still 5 units short, so the
        // pass counts as about 5.1.
        const float pass = glm::length(rel - velocity * when);
        if (pass < worstPass) {
            worst = mine;
            worstPass = pass;
        }
    }
    return worst;
}

bool HazardPicture::GunBetween(const std::string& tag, float fromZ, float toZ) {
    // Sorted so that the caller may ask in either direction of flight.
    const float lo = std::min(fromZ, toZ), hi = std::max(fromZ, toZ);
    for (const Turret* t : Turret::existing()) {
        if (!t->gameObject().activeInHierarchy() || !t->isAlive() || t->tag() != tag) continue;
        const float z = t->position().z;
        // Flak and nests fire machine guns; a field gun's shells are for the ground.
        if (z >= lo && z <= hi && dynamic_cast<const MachineGun*>(t->weapon.get())) return true;
    }
    return false;
}

namespace {
// A live gun of that side that fires a machine gun (flak, a nest), and its crew's range.
bool AntiAircraft(const Turret& t, const std::string& tag, float& reach) {
    if (!t.gameObject().activeInHierarchy() || !t.isAlive() || t.tag() != tag ||
        !dynamic_cast<const MachineGun*>(t.weapon.get()))
        return false;
    const Shooter* crew = t.gameObject().GetComponent<Shooter>();
    // A gun without a Shooter still counts as anti-aircraft, but reaches only its own z.
    reach = crew ? crew->range : 0;
    return true;
}
} // namespace

int HazardPicture::GunsOver(const std::string& tag, float z) {
    int count = 0;
    float reach = 0;
    // The && fills `reach` before the distance test reads it, and its result adds 0 or 1.
    for (const Turret* t : Turret::existing())
        count += AntiAircraft(*t, tag, reach) && std::abs(t->position().z - z) <= reach;
    return count;
}

bool HazardPicture::ReachBegins(const std::string& tag, float fromZ, float toZ, float& edge) {
    // Multiplying by `dir` makes distances along the way positive for flights in both directions.
    const float dir = toZ >= fromZ ? 1.0f : -1.0f;
    bool found = false;
    for (const Turret* t : Turret::existing()) {
        float reach = 0;
        if (!AntiAircraft(*t, tag, reach)) continue;
        // Along the way from fromZ, where the gun stands and where its reach starts.
        const float at = (t->position().z - fromZ) * dir;
        const float begins = at - reach;
        if (at < 0 || begins > (toZ - fromZ) * dir) continue; // behind, or short of the point
        // From 0 to -20, a gun at -30 with reach 15 has at 30 and begins 15, within the 20 to fly,
        // so its edge is z -15. A negative `begins` means fromZ is already covered, and the edge
        // is fromZ itself.
        const float z = fromZ + dir * std::max(0.0f, begins);
        // `edge` is written only once a gun qualifies; on a false return it keeps the caller's
        // value.
        if (!found || (z - edge) * dir < 0) edge = z;
        found = true;
    }
    return found;
}
