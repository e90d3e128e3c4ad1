/*
 * Fades a debris set by recolouring one material that its marked pieces share. ResetComponent
 * rewinds the fade, and UpdateComponent advances it, returning 1 for a step that ran and 0 once
 * the time is used up.
 */
#include "world/GEColorComponent.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Renderer.h"
#include "world/GEColorParticle.h"
#include "world/GEPieces.h"

SKY_REFLECT(GEColorComponent) {
    SKY_FIELD(time);
    SKY_FIELD(startColor);
    SKY_FIELD(endColor);
}

engine::Material* GEColorComponent::materialCache() {
    if (cached_) return material_.get();
    // Set before the search so that a failed one is remembered too; pieces added later are not
    // picked up.
    cached_ = true;
    std::vector<engine::Renderer*> renderers;
    for (const auto& ref : GEPieces::Collect<GEColorParticle>(gameObject()))
        if (GEColorParticle* piece = ref.get())
            if (auto* r = piece->GetComponent<engine::Renderer>()) renderers.push_back(r);
    if (renderers.empty() || !renderers.front()->sharedMaterial()) return nullptr;
    material_ = std::make_shared<engine::Material>(*renderers.front()->sharedMaterial());
    for (engine::Renderer* r : renderers)
        r->setSharedMaterial(material_);
    return material_.get();
}

void GEColorComponent::ResetComponent() {
    timer = 0;
    if (engine::Material* m = materialCache()) m->color = startColor;
}

int GEColorComponent::UpdateComponent(float deltaTime) {
    // The step that crosses the end still counts: with time 0.5, a timer of 0.49 moves to 0.51 and
    // returns 1, and the next call returns 0.
    if (!(timer < time)) return 0;
    timer += deltaTime;
    if (engine::Material* m = materialCache())
        m->color = engine::math::Lerp(startColor, endColor, time > 0 ? timer / time : 1);
    return 1;
}
