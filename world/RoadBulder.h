// A road: a ribbon mesh laid along a smooth curve through the RoadPoint children. The curve is
// sampled at evenly spaced parameters about `width` apart along the control polygon; each sample
// gives a pair of vertices `height` apart across the road, and neighbouring pairs make quads.
// The texture runs forward over one span and back over the next, so a tile repeats every
// sample. Built before the first frame and whenever the height generator moves the points.
//
// Across the road is the direction of travel turned by `normal` × 90 degrees (Euler): (0, 1, 0)
// lays the ribbon flat in depth; (1, 0, 0) stands it in the side view's plane, a band along
// the ground that the side camera sees.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Transform;
} // namespace engine
class RoadPoint;

class RoadBulder : public engine::Behaviour {
    SKY_COMPONENT(RoadBulder, engine::Behaviour)

public:
    // One sample of the road, in world space.
    class Segment {
    public:
        engine::Vec3 location{0};
        engine::Vec3 leftVertex{0};
        engine::Vec3 rightVertex{0};
        Segment(engine::Vec3 location, engine::Vec3 direction, float height, engine::Vec3 normal);
    };

    engine::Vec3 normal{0, 1, 0};
    float height = 1;   // across the road, world units
    float width = 0.5f; // wanted spacing of the samples along the control polygon

    // The RoadPoint components among the descendants, in hierarchy order.
    std::vector<RoadPoint*> points() const;

    // Builds the mesh from the points' positions and makes it the object's shared mesh.
    void BuildRoad();
    // The mesh for these world points, its vertices in the local space of `location`. A polygon
    // shorter than two samples gives an empty mesh.
    std::shared_ptr<engine::Mesh> BuildMesh(const std::vector<engine::Vec3>& points,
                                            const engine::Transform& location) const;

    // Authoring: a new point "Point{n}" at the world position; removing one renames the rest
    // "Point0", "Point1", ... in order; Clear destroys every child and empties the mesh.
    RoadPoint* AddPoint(engine::Vec3 position);
    void RemovePoint(RoadPoint* point);
    void Clear();

    void Start() override;
};
