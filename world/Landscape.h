// The ground of a mission: a side-view profile through the landscape object's direct children
// (in child order), sampled once into a table of heights every ACCURACY units along z, so that
// each height query is a single lookup. Ground units ride on it; bombs, shells and the world
// check test against it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

class Landscape : public engine::Behaviour {
    SKY_COMPONENT(Landscape, engine::Behaviour)

public:
    static constexpr float ACCURACY = 0.1f; // sampling step along z, world units
    static constexpr const char* TAG = "Landscape";
    // Where the ground of a playing field lies: the pilots' height bands are set against its
    // top (a pilot turning back up may sink a whole turn radius below its band).
    static constexpr float GROUND_TOP = -4.0f;
    static constexpr float GROUND_BOTTOM = -6.5f;

    // One straight piece of the profile. A piece whose right z lies below its left z (children
    // out of order) contains no z but its own ends, and covers no sample between them.
    class Segment {
    public:
        engine::Vec3 leftPoint{0};
        engine::Vec3 rightPoint{0};
        float lenght = 0; // rightPoint.z - leftPoint.z

        Segment(engine::Vec3 leftPoint, engine::Vec3 rightPoint);
        bool Contains(float z) const { return leftPoint.z <= z && z <= rightPoint.z; }
        // The point at share (z - left z) / lenght of the way, the share clamped to [0, 1]. A
        // vertical piece (lenght 0) gives its left point rather than 0 / 0.
        engine::Vec3 Interp(float z) const;
    };

    float heightOffset = 0; // added to every height GetHeight returns
    bool calculateAtStart = false;
    // Entry i is the profile's height at z = offset + i * ACCURACY. Scene data as well, so a
    // landscape that is not calculated at start keeps the table it was saved with.
    std::vector<float> heightMap;
    float offset = 0; // z of the profile's first point

    static Landscape* Find();

    // World positions of the direct children, in child order.
    std::vector<engine::Vec3> childrenPosition() const;
    // Nearest sample to the point's z (clamped to the table's ends) + heightOffset. Only z is
    // used. An empty table gives heightOffset alone.
    float GetHeight(engine::Vec3 point) const;
    // Rebuilds heightMap and offset from the children. Fewer than two points, or a last point
    // left of the first, give an empty table (offset kept in the first case).
    void CalculateHeightMap();
    // The profile's last point lies left of its first along z: its table is empty.
    bool ProfileIsReversed() const;

    void Start() override;
};
