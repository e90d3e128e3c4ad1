// Authoring tool: scatters scenery (trees, haystacks, fences) along the ground over `area`
// units of z centred on itself, making the copies its children. Run on a scene before it is
// saved (by name: "Generate", "Clear"); the game never calls it.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class SceneObjectGenerator : public AObject {
    SKY_COMPONENT(SceneObjectGenerator, AObject)

public:
    // Beyond this many candidate places a scatter is refused as bad data.
    static constexpr float MAX_PLACES = 100000;

    std::vector<engine::Ref<engine::GameObject>> prefabs; // templates
    float area = 10;                                      // length along z
    float density = 1;            // chance that a candidate place gets an object
    Interval offset{0.2f, 0.5f};  // gap between candidate places
    engine::Vec3 rotateVector{0}; // axes of the random turn, scaled by one angle of 0..360

    // Places copies on the ground (the landscape's height, or the generator's own y without
    // one), at the generator's x. Nothing when the gaps could not advance or there is nothing
    // to place.
    void Generate();
    // Destroys every child at once.
    void Clear();
};
