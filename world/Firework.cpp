/*
 * Flies a rocket from Launch to its burst, then waits before pooling it. Instantiate must be
 * followed by Launch, which supplies the velocity and the fuse that Update runs down.
 */
#include "world/Firework.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"

SKY_REFLECT(Firework) {
    SKY_FIELD(explosion);
    SKY_FIELD(trailEffect);
    SKY_FIELD(gravity);
    SKY_FIELD(autoRemoveTime);
    r.Method("Explode", &Firework::Explode);
    // Explode schedules this method by its string name, so the two must match.
    r.Method("Remove", &Firework::Remove);
}

Firework* Firework::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    Firework* f = SceneResources::Pop<Firework>(*this, position, rotation);
    if (f) f->gameObject().SetActive(true);
    return f;
}

void Firework::Launch(engine::Vec3 force, float lifeTime) {
    impulse = force;
    timer = lifeTime;
    if (engine::ParticleEmitter* t = trailEffect.get()) t->Play();
}

void Firework::Update() {
    // Also keeps a burst rocket from exploding again each frame while it waits for Remove.
    if (impulse == engine::Vec3(0)) return;
    float dt = engine::Time::deltaTime();
    timer -= dt;
    if (timer > 0) {
        // Velocity changes before position: rising at 10 with dt 0.1, it slows to 9.02 and climbs
        // 0.902.
        impulse += gravity * dt;
        setPosition(position() + impulse * dt);
    } else {
        Explode();
    }
}

void Firework::Explode() {
    impulse = engine::Vec3(0);
    if (engine::ParticleEmitter* t = trailEffect.get()) t->Stop();
    if (Effect* e = explosion.get()) e->Instantiate(position(), rotation());
    Invoke("Remove", autoRemoveTime);
}

void Firework::Remove() {
    if (engine::ParticleEmitter* t = trailEffect.get()) t->Clear();
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}
