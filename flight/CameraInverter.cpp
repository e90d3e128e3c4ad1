/*
 * Mirrors the camera anew for each rendering: SetInvert stores the state, and the cull and render
 * callbacks act on it while it is set.
 */
#include "flight/CameraInverter.h"

#include "engine/core/FieldCodecs.h"
#include "flight/CameraBridge.h"

#include <glm/gtc/matrix_transform.hpp>

const engine::Mat4 CameraInverter::invertMatrix =
    glm::scale(engine::Mat4(1), engine::Vec3(-1, 1, 1));
const engine::Mat4 CameraInverter::normalMatrix = glm::scale(engine::Mat4(1), engine::Vec3(1));

SKY_REFLECT(CameraInverter) {
    SKY_FIELD(gameCamera);
    r.Validator([](const CameraInverter& c, std::vector<std::string>& problems) {
        if (!CameraBridge::Of(c.gameCamera.get()))
            problems.push_back("gameCamera: needs the game camera");
    });
}

void CameraInverter::SetInvert(bool value) {
    // This tests the old state, so the camera's own projection also returns when true is set
    // again; the next pre-cull mirrors it once more.
    if (inverted_)
        if (CameraBridge::Lens* lens = CameraBridge::Of(gameCamera.get())) {
            lens->ResetMatrices();
            lens->setProjectionMatrix(lens->projectionMatrix() * normalMatrix);
        }
    inverted_ = value;
}

void CameraInverter::OnPreCull() {
    if (!inverted_) return;
    CameraBridge::Lens* lens = CameraBridge::Of(gameCamera.get());
    if (!lens) return;
    // Without this reset, projectionMatrix() would return the matrix mirrored last frame, and a
    // second mirroring would cancel it: -1 x -1 = 1.
    lens->ResetMatrices();
    lens->setProjectionMatrix(lens->projectionMatrix() * invertMatrix);
}

void CameraInverter::OnPreRender() {
    if (inverted_) CameraBridge::SetInvertCulling(true);
}

void CameraInverter::OnPostRender() {
    if (inverted_) CameraBridge::SetInvertCulling(false);
}
