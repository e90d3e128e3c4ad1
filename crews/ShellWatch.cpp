#include "crews/ShellWatch.h"

#include "combat/AimShell.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec3;

bool ShellWatch::InFlight(const AimShell& shell, const std::string& tag) {
    return shell.gameObject().activeInHierarchy() && shell.enabled() && shell.time > 0 &&
           shell.timer < shell.time && shell.tag() == tag;
}

Vec3 ShellWatch::Ahead(const AimShell& shell, float seconds) {
    const float t = std::min(1.0f, (shell.timer + std::max(0.0f, seconds)) / shell.time);
    return shell.quadBez.Interp(t);
}

bool ShellWatch::Meets(const AimShell& shell, Vec3 from, float bulletSpeed, float range, Vec3& at) {
    // The first moment a bullet fired now from `from` could be where the shell is: the shell's
    // distance falls behind the bullet's reach. A shell flies nearly as fast as a bullet, so
    // no guess from its distance now will do.
    constexpr int STEPS = 24;
    const float longest = range / bulletSpeed;
    for (int k = 1; k <= STEPS; ++k) {
        const float t = longest * static_cast<float>(k) / STEPS;
        const Vec3 p = Ahead(shell, t);
        const float gap = glm::length(p - from) - bulletSpeed * t;
        if (gap <= 0) {
            at = p;
            return true;
        }
    }
    return false;
}

const AimShell* ShellWatch::OnPath(const std::string& tag, Vec3 position, Vec3 forward,
                                   float bulletSpeed, float near, float ahead, float wide) {
    const AimShell* best = nullptr;
    float bestAlong = std::numeric_limits<float>::max();
    for (const AimShell* shell : AimShell::existing()) {
        if (!InFlight(*shell, tag)) continue;
        // Where it will be by the time the burst gets there.
        Vec3 meet{0};
        if (!Meets(*shell, position, bulletSpeed, ahead, meet)) continue;
        const Vec3 to = meet - position;
        const float along = glm::dot(to, forward);
        if (along < near || along > ahead || along >= bestAlong) continue;
        if (glm::length(to - forward * along) > wide) continue;
        best = shell;
        bestAlong = along;
    }
    return best;
}

bool ShellWatch::ToShoot(const std::string& tag, Vec3 position, Vec3 forward, float bulletSpeed,
                         float near, float range, float cone, Vec3& aim) {
    const float cosCone = std::cos(glm::radians(cone));
    float bestDistance = std::numeric_limits<float>::max();
    for (const AimShell* shell : AimShell::existing()) {
        if (!InFlight(*shell, tag)) continue;
        Vec3 at{0};
        if (!Meets(*shell, position, bulletSpeed, range, at)) continue;
        const Vec3 to = at - position;
        const float d = glm::length(to);
        if (d < near || d > range || d >= bestDistance) continue;
        if (glm::dot(to / d, forward) < cosCone) continue;
        bestDistance = d;
        aim = at;
    }
    return bestDistance < std::numeric_limits<float>::max();
}

const AimShell* ShellWatch::InTheWay(const std::string& tag, Vec3 position, Vec3 velocity,
                                     float seconds, float miss, Vec3& where) {
    constexpr int STEPS = 12;
    const AimShell* worst = nullptr;
    float worstPass = miss;
    for (const AimShell* shell : AimShell::existing()) {
        if (!InFlight(*shell, tag)) continue;
        // One behind is no less in the way: a shell flies far faster than a plane.
        for (int k = 0; k <= STEPS; ++k) {
            const float t = seconds * static_cast<float>(k) / STEPS;
            const Vec3 at = Ahead(*shell, t);
            const float pass = glm::length(at - (position + velocity * t));
            if (pass < worstPass) {
                worst = shell;
                worstPass = pass;
                where = at;
            }
        }
    }
    return worst;
}
