#include "combat/DamageAnimation.h"

#include "engine/render/LineRenderer.h"

SKY_REFLECT(DamageAnimation) {
    r.Field("target", &DamageAnimation::target);
    r.Field("effect", &DamageAnimation::effect);
    r.Field("scale", &DamageAnimation::scale);
    r.Validator([](const DamageAnimation& d, std::vector<std::string>& problems) {
        if (!d.target.get()) problems.push_back("target: the smoke follows a target's damage");
        if (!d.effect.get()) problems.push_back("effect: the smoke has no emitter");
    });
}

void DamageAnimation::Start() {
    if (Target* t = target.get())
        t->armor.onUpdated.Subscribe(this, &DamageAnimation::OnArmorUpdated);
}

void DamageAnimation::OnEnable() {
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
        e->emissionRate = scale * rate;
        if (!e->isPlaying()) e->Play();
    } else {
        e->Stop();
    }
}
