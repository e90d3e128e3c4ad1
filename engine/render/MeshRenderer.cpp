/*
 * Bounds and mesh come from the MeshFilter looked up on each call, so a swapped mesh needs no
 * notification.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/MeshFilter.h"

namespace engine {

SKY_REFLECT(MeshRenderer) {}

Aabb MeshRenderer::worldBounds() const {
    auto* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) return Aabb{};
    return f->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

const Mesh* MeshRenderer::PrepareMesh(const CameraView&) {
    auto* f = GetComponent<MeshFilter>();
    // Null when the filter is missing or holds no mesh.
    return f ? f->sharedMesh().get() : nullptr;
}

Mat4 MeshRenderer::drawMatrix() const {
    return transform().localToWorldMatrix();
}

} // namespace engine
