/*
 * Flies a model from startPoint's pose to endPoint's. Play places it and sets playing, Update
 * closes part of the gap each frame, and Finish clears playing before it raises the event, so a
 * handler may call Play again at once.
 */
#include "screens/PlaneModelFlyAnimation.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(PlaneModelFlyAnimation) {
    SKY_FIELD(startPoint).Required("where the plane comes from");
    SKY_FIELD(endPoint).Required("where the plane flies to");
    SKY_FIELD(smooth);
}

void PlaneModelFlyAnimation::Play(engine::Transform* target) {
    plane = target;
    engine::Transform* start = startPoint.get();
    if (!target || !start) return;
    target->setPosition(start->position());
    target->setRotation(start->rotation());
    playing = true;
}

void PlaneModelFlyAnimation::Finish() {
    playing = false;
    PlaneModelAnimation::Finish();
}

void PlaneModelFlyAnimation::Update() {
    if (!playing) return;
    engine::Transform* p = plane.get();
    engine::Transform* end = endPoint.get();
    if (!p || !end) return;
    // A share of the remaining gap: 0.02 s at smooth 1 gives 0.02. The steps shrink near the end,
    // hence the distance test below instead of waiting for an exact arrival.
    const float rate = engine::Time::deltaTime() * smooth;
    p->setPosition(engine::math::Slerp(p->position(), end->position(), rate));
    p->setRotation(engine::math::Slerp(p->rotation(), end->rotation(), rate));
    if (Utils::IsDistanceLow(p->position(), end->position(), MIN_DISTANCE)) Finish();
}
