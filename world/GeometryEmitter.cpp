/*
 * Gates the components behind one running flag. Emit raises it and resets them, also in the middle
 * of an emission, which then starts over; FixedUpdate steps them only while it is up. Stop lowers
 * it without calling the components.
 */
#include "world/GeometryEmitter.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(GeometryEmitter) {
    SKY_FIELD(components);
    SKY_FIELD(emitOnEnable);
    r.Method("Emit", &GeometryEmitter::Emit);
    r.Method("Stop", &GeometryEmitter::Stop);
}

void GeometryEmitter::OnEnable() {
    if (emitOnEnable) Emit();
}

void GeometryEmitter::Emit() {
    emit_ = true;
    for (const auto& c : components)
        if (GEComponent* component = c.get()) component->ResetComponent();
}

void GeometryEmitter::FixedUpdate() {
    if (!emit_) return;
    float dt = engine::Time::deltaTime();
    int active = 0;
    // Every component is updated, also after one has reported activity.
    for (const auto& c : components)
        if (GEComponent* component = c.get()) active |= component->UpdateComponent(dt) != 0;
    // Tested after the loop, so the step that ends the emission still updates the whole list.
    if (!active) emit_ = false;
}
