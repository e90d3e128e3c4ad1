// What a player sees of the aimed shells in flight (a big gun's, lobbed high at the town it
// shells): where each will be along its arc. The autopilot reads it to shoot one down that lies
// on the line of its nose, and to keep out of the path of one it would meet: a shell bursts on
// whatever it touches, and its blast reaches far. Lookups go down the list of shells the
// instances keep, not by a scan of the scene.
#pragma once

#include "engine/core/Math.h"

#include <string>

class AimShell;

class ShellWatch {
public:
    // A shell of that side, in flight now.
    static bool InFlight(const AimShell& shell, const std::string& tag);
    // Where a shell in flight will be `seconds` from now: along its arc, and where it bursts
    // once the arc has run out.
    static engine::Vec3 Ahead(const AimShell& shell, float seconds);

    // Where a bullet fired now from `from` at `bulletSpeed` would first meet the shell, if it
    // can within `range`.
    static bool Meets(const AimShell& shell, engine::Vec3 from, float bulletSpeed, float range,
                      engine::Vec3& at);

    // The shell in flight nearest along the nose whose place when a bullet reaches it lies at
    // least `near` and at most `ahead` units ahead and at most `wide` units off the line of the
    // nose; or none. Bullets fly at `bulletSpeed`.
    static const AimShell* OnPath(const std::string& tag, engine::Vec3 position,
                                  engine::Vec3 forward, float bulletSpeed, float near, float ahead,
                                  float wide);

    // Where to aim to shoot down the shell in flight nearest the plane whose place when a
    // bullet reaches it lies `near` to `range` units away within `cone` degrees of the nose; or
    // none (false).
    static bool ToShoot(const std::string& tag, engine::Vec3 position, engine::Vec3 forward,
                        float bulletSpeed, float near, float range, float cone, engine::Vec3& aim);

    // Of the shells in flight, the one the plane would pass closest to within `seconds` flying
    // straight on at `velocity`, if that pass comes nearer than `miss`; or none. `where` is set
    // to the shell's place at that pass.
    static const AimShell* InTheWay(const std::string& tag, engine::Vec3 position,
                                    engine::Vec3 velocity, float seconds, float miss,
                                    engine::Vec3& where);
};
