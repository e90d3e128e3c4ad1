// One cloud of a CloudGenerator's stream: a pooled translucent quad that drifts at its own
// speed until it has travelled its allowance, then hides and goes back to the pool.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}
class PlaneEditor;

class Cloud : public AObject {
    SKY_COMPONENT(Cloud, AObject)

public:
    engine::Ref<PlaneEditor> planeEditor; // sets the cloud's opacity
    engine::Ref<engine::Renderer> meshRenderer;

    // Runtime.
    engine::Vec3 force{0}; // velocity, units per second
    float maxDistance = 0; // travel allowed
    float distance = 0;    // travel done
    float speed = 0;       // |force|

    // Called on a template: an instance from the scene's pool at the pose, shown and active.
    Cloud* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Init(engine::Vec3 force, float alpha, float distance);
    // Stops, hides and goes back to the pool.
    void Remove();
    void setAlpha(float alpha);

    void FixedUpdate() override;
};
