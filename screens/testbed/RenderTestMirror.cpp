/*
 * Sets the camera's projection before each cull, then holds the global culling switch on only
 * between pre-render and post-render, so that other cameras keep normal culling. Clearing the flag
 * brings the normal projection back.
 */
#include "screens/testbed/RenderTestMirror.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

SKY_REFLECT(RenderTestMirror) {
    SKY_FIELD(mirrored);
}

void RenderTestMirror::OnPreCull() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    if (mirrored)
        cam->setProjectionMatrix(cam->MirroredProjectionMatrix());
    else
        cam->ResetProjectionMatrix();
}

void RenderTestMirror::OnPreRender() {
    engine::Graphics::invertCulling = mirrored;
}

void RenderTestMirror::OnPostRender() {
    engine::Graphics::invertCulling = false;
}
