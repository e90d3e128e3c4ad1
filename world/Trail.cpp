/*
 * Runs a pooled trail from launch to return: while it has a parent its clock stands still, and
 * RemoveEffect, by detaching it, lets FixedUpdate start counting.
 */
#include "world/Trail.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

SKY_REFLECT(Trail) {
    SKY_FIELD(trailRenderer).Required("the trail draws nothing");
}

Trail* Trail::Instantiate(engine::Transform& parent) {
    Trail* trail = SceneResources::Pop<Trail>(*this, parent.position(), parent.rotation());
    if (!trail) return nullptr;
    trail->setParent(&parent);
    trail->timer = 0;
    if (engine::TrailRenderer* drawing = trail->trailRenderer.get()) {
        // Drops points left from an earlier use, which would otherwise show beside the new flight;
        // enabling undoes the hiding in FixedUpdate.
        drawing->Clear();
        drawing->setEnabled(true);
    }
    trail->gameObject().SetActive(true);
    return trail;
}

void Trail::RemoveEffect() {
    setParent(nullptr);
    timer = 0;
}

void Trail::FixedUpdate() {
    if (parent()) return;
    timer += engine::Time::deltaTime();
    engine::TrailRenderer* drawing = trailRenderer.get();
    float span = drawing ? drawing->time : 0;
    // With a drawing time of 0.5 the trail leaves once timer passes 0.7; with no renderer, once it
    // passes 0.2.
    if (timer > span + DELAY) {
        if (drawing) drawing->setEnabled(false);
        Remove();
    }
}
