/*
 * Fixes a Bezier arc when the shell is enabled, then places the shell on it by elapsed time. The
 * end of the flight and a contact both end in Explosion, which acts once per enable.
 */
#include "combat/Shell.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Shell) {
    SKY_FIELD(height);
    SKY_FIELD(splashRange);
    SKY_FIELD(explosionEffect);
    SKY_FIELD(trailPrefab);
    r.Validator([](const Shell& shell, std::vector<std::string>& problems) {
        if (!(shell.speed > 0))
            problems.push_back("speed: must be above 0, or the shell never lands");
    });
}

void Shell::OnEnable() {
    exploded_ = false;
    AttachTrail(trailPrefab.get());
    engine::Vec3 p0 = position();
    engine::Vec3 p2 = p0 + forward() * range;
    p2.y = GroundHeight(p2);
    // With a range of 10 over level ground, the control point lies 7 ahead and, by default, 1 up.
    quadBez = QuadBez(p0, Utils::Vector3Lerp(p0, p2, MIDDLE) + height, p2);
    time = range / speed;
    timer = 0;
}

void Shell::Moving(float deltaTime) {
    timer += deltaTime;
    if (timer < time)
        setPosition(quadBez.Interp(timer / time));
    else
        Explosion();
}

void Shell::OnContact(engine::Collider&) {
    Explosion();
}

void Shell::Explosion() {
    if (exploded_) return;
    // Set before the blast, so a call that comes back here while AreaExplosion runs returns at
    // once.
    exploded_ = true;
    AreaExplosion(splashRange, /*closestPoints=*/false);
    if (Effect* effect = explosionEffect.get()) effect->Instantiate(position(), rotation());
    Remove();
}
