/*
 * OnEnable resets the distance, attaches the trail and tilts the direction once; Moving then flies
 * straight until the range is used up. A contact deals its damage first and then ends the bullet
 * with its effect.
 */
#include "combat/Bullet.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

SKY_REFLECT(Bullet) {
    SKY_FIELD(collisionEffect);
    SKY_FIELD(trailPrefab);
    SKY_FIELD(scatter);
    r.Validator([](const Bullet& bullet, std::vector<std::string>& problems) {
        if (!(bullet.speed > 0))
            problems.push_back("speed: must be above 0, or the bullet never leaves the muzzle");
    });
}

void Bullet::OnEnable() {
    distance = 0;
    AttachTrail(trailPrefab.get());
    engine::Vec3 up(0, 1, 0);
    // For a level shot a scatter of 0.1 tilts the path by at most about 5.7 degrees; normalising
    // keeps the speed unchanged.
    setForward(engine::math::Normalize(forward() + up * engine::Random::Range(-scatter, scatter)));
}

void Bullet::Moving(float deltaTime) {
    distance += speed * deltaTime;
    // Checked before the move: at 2 units per step and range 5, the third step counts 6 and
    // removes the bullet after 4 units flown.
    if (range < distance) {
        Remove();
        return;
    }
    setPosition(position() + forward() * (speed * deltaTime));
}

void Bullet::OnContact(engine::Collider& other) {
    // Its own side it flies on through (Mount::Triggers).
    if (IsHitable(other))
        if (Hitable* hitable = other.gameObject().GetComponent<Hitable>())
            Collide(*hitable, position());
    // Collide may have ended a chain that pooled this bullet already.
    if (isActiveAndEnabled()) End();
}

void Bullet::End() {
    if (Effect* effect = collisionEffect.get()) effect->Instantiate(position(), rotation());
    Remove();
}
