/*
 * Turns the share of health lost into an emission rate, both on each armor update and on enabling.
 */
#include "combat/DamageAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"

SKY_REFLECT(DamageAnimation) {
    SKY_FIELD(target).Required("the smoke follows a target's damage");
    SKY_FIELD(effect).Required("the smoke has no emitter");
    SKY_FIELD(scale);
}

void DamageAnimation::Start() {
    if (Target* t = target.get())
        t->armor.onUpdated.Subscribe(this, &DamageAnimation::OnArmorUpdated);
}

void DamageAnimation::OnEnable() {
    // Drops smoke left from an earlier life before the rate is set from the current armor.
    if (engine::ParticleEmitter* e = effect.get()) e->Clear();
    if (Target* t = target.get()) SetRate(1 - t->armorRate());
}

void DamageAnimation::OnArmorUpdated(Armor& armor) {
    SetRate(1 - armor.rate());
}

void DamageAnimation::SetRate(float rate) {
    engine::ParticleEmitter* e = effect.get();
    if (!e || !e->gameObject().activeInHierarchy()) return;
    if (rate > 0) {
        // With scale 2 and a quarter of health left, this gives 1.5 particles per second. Smoke
        // already playing only changes its rate.
        e->emissionRate = scale * rate;
        if (!e->isPlaying()) e->Play();
    } else {
        e->Stop();
    }
}
