/*
 * Reports layers outside 0..31 during validation and passes the valid pairs to the physics engine
 * on Awake.
 */
#include "core/LayerCollisionSettings.h"

#include "engine/core/FieldCodecs.h"
#include "engine/physics/Physics.h"

SKY_REFLECT(LayerCollisionSettings) {
    SKY_FIELD(ignore);
    r.Validator([](const LayerCollisionSettings& s, std::vector<std::string>& problems) {
        for (size_t i = 0; i < s.ignore.size(); ++i)
            for (int layer : {s.ignore[i].a, s.ignore[i].b})
                if (layer < 0 || layer > 31)
                    problems.push_back("ignore/" + std::to_string(i) + ": layer " +
                                       std::to_string(layer) + " is not one of 0..31");
    });
}

// The range is tested again because the validator only lists problems and leaves the bad pair in
// place.
void LayerCollisionSettings::Awake() {
    for (const Pair& p : ignore)
        if (p.a >= 0 && p.a <= 31 && p.b >= 0 && p.b <= 31)
            engine::Physics::IgnoreLayerCollision(p.a, p.b);
}
