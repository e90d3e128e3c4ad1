// Counter-mirrors an object (text, a caption) while the main camera is mirrored, so it reads the
// right way round. Its scale is set from the camera's state before the first frame and on every
// physics step; invertScale (1, 1, -1) flips world z, the screen's horizontal, for a node aligned
// with the world axes.
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"

class CameraInverter;

class InvertByCamera : public AObject {
    SKY_COMPONENT(InvertByCamera, AObject)

public:
    engine::Vec3 invertScale{1, 1, -1};
    engine::Vec3 normalScale{1, 1, 1};

    void Start() override;
    void FixedUpdate() override { Apply(); }

private:
    void Apply();
    engine::Ref<CameraInverter> cameraInverter; // on the main camera, found before the first frame
};
