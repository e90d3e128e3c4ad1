// The scene's table of object layers that never touch, applied when the scene starts: the
// projectile layer ignores itself, so bullets pass one another and a plane's own propeller yet
// still meet the hittable layer. Every scene with projectiles carries one.
#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

class LayerCollisionSettings : public engine::Behaviour {
    SKY_COMPONENT(LayerCollisionSettings, engine::Behaviour)

public:
    struct Pair {
        int a = 0;
        int b = 0;
        static void Reflect(engine::StructReflector<Pair>& r) {
            SKY_FIELD(a);
            SKY_FIELD(b);
        }
    };
    std::vector<Pair> ignore; // layer pairs (0..31) whose colliders never touch

    void Awake() override;
};
