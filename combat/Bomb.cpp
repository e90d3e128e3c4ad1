/*
 * OnEnable fixes the drift and the burst height for the whole fall, and Moving steps the bomb down
 * to that height. Reaching it or touching something both lead to Explode, which runs once per
 * life.
 */
#include "combat/Bomb.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Bomb) {
    SKY_FIELD(gravity);
    SKY_FIELD(splashRange);
    SKY_FIELD(explosionEffect);
    r.Validator([](const Bomb& bomb, std::vector<std::string>& problems) {
        if (!(bomb.gravity > 0))
            problems.push_back("gravity: must be above 0, or the bomb never falls");
    });
}

void Bomb::OnEnable() {
    exploded_ = false;
    direction = forward();
    engine::Vec3 at = position();
    float h0 = GroundHeight(at);
    // Fall time times speed gives the drift: released 40 above ground with gravity 10 and speed
    // 20, it falls 4 seconds and drifts 80.
    engine::Vec3 impact =
        engine::Vec3(at.x, h0, at.z) + direction * ((at.y - h0) / gravity) * speed;
    height = GroundHeight(impact);
}

void Bomb::Moving(float deltaTime) {
    if (exploded_) return;
    engine::Vec3 at = position();
    if (at.y > height) {
        setPosition(at + (engine::Vec3(0, -gravity, 0) + direction * speed) * deltaTime);
        // Turns only the nose downwards; the path keeps using the direction stored at release.
        setForward(Utils::Vector3Lerp(forward(), engine::Vec3(0, -1, 0), deltaTime));
    } else {
        Explode();
    }
}

void Bomb::OnContact(engine::Collider&) {
    Explode();
}

void Bomb::Splash() {
    AreaExplosion(splashRange, /*closestPoints=*/true);
}

void Bomb::Explode() {
    if (exploded_) return;
    // Set before the splash, so a call that comes back here during it returns at once.
    exploded_ = true;
    Splash();
    if (Effect* effect = explosionEffect.get()) effect->Instantiate(position(), rotation());
    Remove();
}
