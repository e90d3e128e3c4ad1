// One control point of a road: a child of its RoadBulder. The authoring side: a point makes the
// next one `distance` ahead along its forward axis.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

#include <string>

class RoadBulder;

class RoadPoint : public AObject {
    SKY_COMPONENT(RoadPoint, AObject)

public:
    float distance = 1; // step to the next point made by AddPoint

    // The road builder on the parent, or none.
    RoadBulder* roadBulder() const;

    // A new scene object of that name at that world position, carrying a new RoadPoint.
    static RoadPoint* Create(const std::string& name, engine::Vec3 position);
    // The next point: "Point{n}" with n the road's current point count, `distance` ahead along
    // this point's forward axis, with the same parent, forward axis and distance.
    RoadPoint* AddPoint();
};
