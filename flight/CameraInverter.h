// Mirrors the game camera's picture left to right while the player's plane faces -z, so the plane
// is always seen flying toward the same side of the screen. The mirroring is applied around each
// rendering of the camera (it sits on the camera's object):
//
//   callback      while inverted
//   before cull   matrices reset to the camera's own, projection x negated (invertMatrix)
//   before render inverted culling on (mirroring turns every triangle's winding around)
//   after render  inverted culling off
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class CameraInverter : public engine::Behaviour {
    SKY_COMPONENT(CameraInverter, engine::Behaviour)

public:
    engine::Ref<engine::Component> gameCamera; // the camera component

    bool inverted() const { return inverted_; }
    // Leaving the mirrored state puts the camera's own projection back at once.
    void SetInvert(bool value);

    void OnPreCull() override;
    void OnPreRender() override;
    void OnPostRender() override;

    static const engine::Mat4 invertMatrix; // scale (-1, 1, 1)
    static const engine::Mat4 normalMatrix; // scale (1, 1, 1)

private:
    bool inverted_ = false;
};
