/*
 * Creates control points and chains them. AddPoint builds the next one through Create, then hands
 * on its parent, forward axis and distance, so calling it on each new point in turn continues the
 * row in a straight line.
 */
#include "world/RoadPoint.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "world/RoadBulder.h"

SKY_REFLECT(RoadPoint) {
    SKY_FIELD(distance);
}

RoadBulder* RoadPoint::roadBulder() const {
    engine::Transform* p = parent();
    return p ? p->gameObject().GetComponent<RoadBulder>() : nullptr;
}

RoadPoint* RoadPoint::Create(const std::string& name, engine::Vec3 position) {
    engine::GameObject* o = engine::Runtime::Current().CreateObject(name);
    o->transform().setPosition(position);
    return o->AddComponent<RoadPoint>();
}

RoadPoint* RoadPoint::AddPoint() {
    RoadBulder* road = roadBulder();
    // Without a RoadBulder on the parent the count is 0, and the new point is named Point0.
    size_t count = road ? road->points().size() : 0;
    RoadPoint* next = Create("Point" + std::to_string(count), position() + forward() * distance);
    next->setParent(parent());
    next->setForward(forward());
    next->distance = distance;
    return next;
}
