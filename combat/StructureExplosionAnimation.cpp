/*
 * Start gives the pieces their throw and life time while they stay in place. A change of the
 * target's armor then reaches SetState, which turns the health lost into a number of pieces and
 * puts the newly due ones on the active list. FixedUpdate moves that list on and drops the pieces
 * that are done.
 */
#include "combat/StructureExplosionAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(StructureExplosionAnimation) {
    SKY_FIELD(particles).Required("a collapse needs its pieces");
    SKY_FIELD(gravity);
    SKY_FIELD(center);
    SKY_FIELD(force);
    SKY_FIELD(lifeTime);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(target);
    r.Validator([](const StructureExplosionAnimation& a, std::vector<std::string>& problems) {
        if (a.force.min > a.force.max) problems.push_back("force: min is above max");
        if (a.lifeTime.min > a.lifeTime.max) problems.push_back("lifeTime: min is above max");
    });
}

void StructureExplosionAnimation::Start() {
    // The offset is added in world axes, so turning the object does not turn the blast centre with
    // it.
    engine::Vec3 c = position() + center;
    for (const auto& ref : particles)
        if (StructureParticle* p = ref.get()) {
            // The life first, then the force: drawn inside one call, their order would be the
            // compiler's, and a seeded run would differ between builds.
            const float life = lifeTime.random();
            p->Init(engine::math::Normalize(p->position() - c) * force.random(), life, gravity,
                    rotateAngle);
        }
    // Subscribed after the pieces are set up: one released before its Init would have a life time
    // of 0 and be dropped without flying.
    if (Target* t = target.get())
        t->armor.onUpdated.Subscribe(this, &StructureExplosionAnimation::OnArmorUpdated);
}

void StructureExplosionAnimation::OnArmorUpdated(Armor& armor) {
    SetState(armor.rate(), true);
}

void StructureExplosionAnimation::SetState(float rate, bool animate) {
    const int count = static_cast<int>(particles.size());
    // The cast rounds down: with 8 pieces, a rate of 0.6 gives 3.2, so 3 are due. At 0.25 it gives
    // 6, and the loop releases indices 3 to 5.
    const int n = static_cast<int>(engine::math::Clamp01(1 - rate) * static_cast<float>(count));
    for (int i = currentState; i < n; ++i) {
        StructureParticle* p = particles[static_cast<size_t>(i)].get();
        // An empty slot still counts toward n, so a missing piece does not bring the next one
        // forward.
        if (!p) continue;
        if (animate)
            activeParticle.emplace_back(p);
        else
            p->gameObject().SetActive(false);
    }
    currentState = n;
}

void StructureExplosionAnimation::FixedUpdate() {
    float dt = engine::Time::deltaTime();
    // A copy of the pointers is not needed: nothing below adds to the list.
    activeParticle.erase(std::remove_if(activeParticle.begin(), activeParticle.end(),
                                        [dt](const engine::Ref<StructureParticle>& ref) {
                                            // remove_if tests each entry exactly once, so the
                                            // predicate can also advance the piece by one step.
                                            StructureParticle* p = ref.get();
                                            return !p || !p->UpdateParticle(dt);
                                        }),
                         activeParticle.end());
}
