#pragma once
// Draws the mesh of its object's MeshFilter with the renderer's material.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    SKY_COMPONENT(MeshRenderer, Renderer)

    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;
    Mat4 drawMatrix() const override;
};

} // namespace engine
