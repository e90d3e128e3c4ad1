// What a player sees of the dangers on the field that are no planes: the sky mines hung across
// the sky and the guns on the ground that shoot at planes. The autopilot reads it to shoot a
// mine on the line of its nose, to fly round one it would pass too close to, and to cross a row
// of guns above their reach. Lookups go down the lists of mines and turrets the instances keep,
// not by a scan of the scene.
#pragma once

#include "engine/core/Math.h"

#include <string>

class ExplosionBarrel;

class HazardPicture {
public:
    // A mine set off by planes, tagged as the enemy side, out in the field now.
    static bool IsSkyMine(const ExplosionBarrel& mine, const std::string& enemyTag);

    // The live sky mine nearest along the nose, at most `ahead` units ahead and at most `wide`
    // units off the line of the nose; or none.
    static const ExplosionBarrel* MineOnPath(const std::string& enemyTag, engine::Vec3 position,
                                             engine::Vec3 forward, float ahead, float wide);

    // Of the live sky mines ahead, the one the plane would pass closest to within `seconds`
    // flying straight on at `velocity`, if that pass comes nearer than `miss`; or none.
    static const ExplosionBarrel* MineInTheWay(const std::string& enemyTag, engine::Vec3 position,
                                               engine::Vec3 velocity, float seconds, float miss);

    // Whether a live gun of that side that shoots at planes (flak, a machine-gun nest; not a
    // field gun) stands between `fromZ` and `toZ`.
    static bool GunBetween(const std::string& tag, float fromZ, float toZ);

    // Where the reach of that side's live guns that shoot at planes begins for a plane coming
    // from `fromZ` to `toZ`: of the guns between the two or whose reach (their crew's range)
    // takes in `toZ`, the nearest point to `fromZ` along the field any of them reaches. False
    // with no such gun.
    static bool ReachBegins(const std::string& tag, float fromZ, float toZ, float& edge);
    // How many of that side's live guns that shoot at planes reach over `z`.
    static int GunsOver(const std::string& tag, float z);
};
