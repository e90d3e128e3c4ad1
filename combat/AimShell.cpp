/*
 * Takes a shell from the pool, lays an arc from its position to the aim point and moves it along
 * that arc by elapsed time. Contact, the end of the flight or the shell's hit box leads to
 * Explosion, which deals the area damage and then removes the shell.
 */
#include "combat/AimShell.h"

#include "combat/ExplosionShell.h"
#include "core/SceneResources.h"
#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(AimShell) {
    SKY_FIELD(height);
    SKY_FIELD(splashRange);
    SKY_FIELD(explosionEffect);
    SKY_FIELD(trailPrefab);
    r.Validator([](const AimShell& shell, std::vector<std::string>& problems) {
        if (!(shell.speed > 0))
            problems.push_back("speed: must be above 0, or the shell never lands");
        // Aimed shells are there to be shot down: without its hit box nothing can.
        bool hitBox = false;
        for (const ExplosionShell* box :
             shell.gameObject().GetComponentsInChildren<ExplosionShell>(/*includeInactive=*/true))
            hitBox = hitBox || box->aimShell.get() == &shell;
        if (!hitBox)
            problems.push_back("an aimed shell needs an ExplosionShell (on it or a child, on the "
                               "hittable layer) whose aimShell is this shell, or it can't be shot "
                               "down");
    });
}

AimShell* AimShell::Instantiate(engine::Vec3 position, engine::Quat rotation, engine::Vec3 aimPoint,
                                int weaponId) {
    AimShell* shell = SceneResources::Pop<AimShell>(*this, position, rotation);
    if (!shell) return nullptr;
    shell->weapon = weaponId;
    shell->Aim(aimPoint);
    shell->gameObject().SetActive(true);
    return shell;
}

void AimShell::Aim(engine::Vec3 point) {
    engine::Vec3 p0 = position();
    // From (0, 0, 0) to (0, 0, 10) with the default height, the middle point is (0, 1, 5).
    quadBez = QuadBez(p0, Utils::Vector3Lerp(p0, point, MIDDLE) + height, point);
    // Range 20 at speed 10 gives 2 seconds, however near or far the point is.
    time = range / speed;
    timer = 0;
}

void AimShell::OnEnable() {
    // A shell reused from the pool still has the flag set from its last explosion.
    exploded_ = false;
    AttachTrail(trailPrefab.get());
}

void AimShell::Moving(float deltaTime) {
    timer += deltaTime;
    // A time of 0 fails this test at once, so nothing divides by it.
    if (timer < time) {
        float t = timer / time;
        setPosition(quadBez.Interp(t));
        setForward(quadBez.Velocity(t));
    } else {
        Explosion();
    }
}

void AimShell::OnContact(engine::Collider&) {
    Explosion();
}

void AimShell::Explosion() {
    // An inactive shell is in the pool: there is nothing left to set off.
    if (exploded_ || !isActiveAndEnabled()) return;
    // Set before the blast, because the shell is still active and the blast can lead back here.
    exploded_ = true;
    AreaExplosion(splashRange, /*closestPoints=*/false);
    if (Effect* effect = explosionEffect.get()) effect->Instantiate(position(), rotation());
    Remove();
}
