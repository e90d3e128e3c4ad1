// Keeps a stream of clouds drifting across a box: before the first frame the box is filled with
// clouds about 1 / density apart along `direction`, and from then on a new cloud enters on the
// box's entry face roughly every 1 / density units of travel at a typical cloud speed. Clouds
// are pooled; none is ever destroyed.
//
// A stream needs clouds that move (force.max > 0) and a spacing (density > 0); with either
// missing the box would be filled for ever, so such a generator is a data error and stays
// empty. So is one with clouds that may stand still (force.min <= 0: they would never go back
// to the pool), and one whose fill would take absurdly many draws or clouds.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/Cloud.h"

#include <string>
#include <vector>

class CloudGenerator : public AObject {
    SKY_COMPONENT(CloudGenerator, AObject)

public:
    // Beyond these the fill is refused: random draws per cloud spacing, clouds in the box.
    static constexpr float MAX_DRAWS_PER_CLOUD = 10000;
    static constexpr float MAX_CLOUDS = 10000;

    std::vector<engine::Ref<Cloud>> prefabs; // templates
    engine::Vec3 area{1, 1, 1};              // the box, centred across the travel direction
    engine::Vec3 direction{0, 0, 1};         // travel direction, normally one axis
    Interval force;                          // cloud speeds, units per second
    Interval alpha;                          // cloud opacities
    float density = 1;                       // clouds per unit of travel

    // Runtime.
    float distance = 0;    // travel since the last cloud
    float maxDistance = 0; // the box's extent along the direction
    float timer = 0;

    // What keeps this generator from streaming, or empty when it can.
    static std::string StreamProblem(const CloudGenerator& g);
    // A point on the box's entry face, scattered across it.
    engine::Vec3 randomPoint() const;
    // A cloud from a random template at the point, with a random speed and opacity, allowed
    // `distance` of travel.
    void SpawnCloud(engine::Vec3 point, float distance);

    void Start() override;
    void FixedUpdate() override;

private:
    bool streaming_ = false;
};
