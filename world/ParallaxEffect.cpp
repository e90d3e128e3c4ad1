/*
 * Each late update moves the layer toward its own position shifted along z by the camera's z
 * change since the last one, times ratio.
 */
#include "world/ParallaxEffect.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

SKY_REFLECT(ParallaxEffect) {
    SKY_FIELD(ratio);
}

void ParallaxEffect::Start() {
    if (engine::Camera* cam = engine::Camera::main()) mainCameraLocation = &cam->transform();
}

void ParallaxEffect::LateUpdate() {
    engine::Transform* cam = mainCameraLocation.get();
    if (!cam) return;
    float dt = engine::Time::deltaTime();
    engine::Vec3 camera = cam->position();
    engine::Vec3 target = position();
    target.z += (camera.z - previousCameraPosition.z) * ratio;
    setPosition(engine::math::SmoothDamp(position(), target, velocity, dt, dt));
    // Stored after the difference is used, so the next frame measures one frame of camera
    // movement.
    previousCameraPosition = camera;
}
