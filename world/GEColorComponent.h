// The colour of a debris set: one material shared by all its marked pieces fades from the start
// to the end colour in `time` seconds after each emission (an orange blast greying to smoke).
//
// The material is a copy of the first marked piece's, made once per instance, so copies of one
// pooled explosion fade independently of each other.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "world/GEComponent.h"

#include <memory>
#include <vector>

class GEColorComponent : public GEComponent {
    SKY_COMPONENT(GEColorComponent, GEComponent)

public:
    float time = 0.5f; // seconds of the fade
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{0.25f, 0.25f, 0.25f, 1};
    float timer = 0; // runtime: seconds since the emission

    // The shared material, made on first use; none when no marked piece has a renderer.
    engine::Material* materialCache();

    void PrepareAhead() override { materialCache(); }
    void ResetComponent() override;
    int UpdateComponent(float deltaTime) override;

private:
    std::shared_ptr<engine::Material> material_;
    bool cached_ = false;
};
