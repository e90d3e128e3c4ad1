// The visible ground of a side-view level: a filled strip from the landscape's profile down to
// `bottom`, with a lighter lip along the top edge. Built once, before the first frame, into the
// own mesh of the MeshFilter on the same object, in that object's local space.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Mesh;
}
class Landscape;

class GroundStrip : public engine::Behaviour {
    SKY_COMPONENT(GroundStrip, engine::Behaviour)

public:
    engine::Ref<Landscape> landscape;
    float bottom = -9;       // world y of the strip's lower edge
    float lipHeight = 0.15f; // the lighter band under the profile
    float depth = 0;         // world x of the strip (0: in the play plane)
    engine::Color groundColor{0.494f, 0.549f, 0.298f, 1}; // #7E8C4C
    engine::Color lipColor{0.62f, 0.67f, 0.42f, 1};

    // Per profile point three vertices (top, lip, bottom) at x, a lip quad and a body quad
    // between neighbouring points, wound clockwise for a camera looking along -x. A profile of
    // fewer than two points gives an empty mesh.
    static void Build(const std::vector<engine::Vec3>& profile, float bottom, float lipHeight,
                      float x, engine::Color ground, engine::Color lip, engine::Mesh& mesh);

    void Start() override;
};
