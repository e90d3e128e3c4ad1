// Smoke that thickens as a target is damaged: its emitter emits `scale` × the share of health
// lost particles per second, and stops at full health (after a repair, or on a unit taken
// afresh from the pool).
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
class ParticleEmitter;
}

class DamageAnimation : public AObject {
    SKY_COMPONENT(DamageAnimation, AObject)

public:
    engine::Ref<Target> target;
    engine::Ref<engine::ParticleEmitter> effect; // the smoke
    float scale = 2;                             // particles per second at full damage

    // rate: the share of health lost, 0..1. Nothing while the smoke's object is inactive.
    void SetRate(float rate);

    void Start() override;
    void OnEnable() override;

private:
    void OnArmorUpdated(Armor& armor);
};
