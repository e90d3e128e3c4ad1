/*
 * Converts between world space and screen pixels through a view and a projection matrix, each
 * computed on demand unless a replacement has been set. Both directions use the same two getters,
 * so they agree whatever matrices are in force. Enabling registers the camera with RenderWorld and
 * disabling unregisters it; main() searches those registered cameras, so a disabled one is not
 * found.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

SKY_REFLECT(Camera) {
    SKY_FIELD(orthographic);
    SKY_FIELD(orthographicSize);
    SKY_FIELD(fieldOfView);
    SKY_FIELD(nearClipPlane);
    SKY_FIELD(farClipPlane);
    SKY_FIELD(depth);
    SKY_FIELD(cullingMask);
    SKY_FIELD(clearFlags);
    SKY_FIELD(backgroundColor);
    SKY_FIELD(filmTone);
}

Camera* Camera::main() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    RenderWorld* world = rt->FindService<RenderWorld>();
    if (!world) return nullptr;
    // Registered cameras are the running ones; the first in hierarchy order wins.
    return world->FirstCameraTagged(MAIN_TAG);
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Mat4 Camera::projectionMatrix() const {
    return projection_ ? *projection_ : AutomaticProjection();
}

// Both branches map depth to -1..1, which ScreenToWorldPoint relies on. With orthographicSize 5
// and aspect 1.6 the orthographic view is 16 by 10 units.
Mat4 Camera::AutomaticProjection() const {
    const float a = aspect();
    if (orthographic) {
        const float s = orthographicSize;
        return glm::orthoLH_NO(-a * s, a * s, -s, s, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    if (view_) return *view_;
    // Scale never reaches the view: only position and rotation.
    const Transform& t = transform();
    return glm::inverse(math::TRS(t.position(), t.rotation(), Vec3(1.0f)));
}

// Starts from the automatic projection even when a replacement is set, so installing the result
// repeatedly never flips the picture back.
Mat4 Camera::MirroredProjectionMatrix() const {
    return AutomaticProjection() * glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Mat4 invProj = glm::inverse(projectionMatrix());
    const float nx = screen.x / pixelWidth() * 2.0f - 1.0f;
    const float ny = screen.y / pixelHeight() * 2.0f - 1.0f;
    // The pixel is unprojected at both depth ends, -1 and 1, and dividing by w undoes perspective.
    // At width 800, x = 600 gives nx = 0.5.
    Vec4 n = invProj * Vec4(nx, ny, -1.0f, 1.0f);
    Vec4 f = invProj * Vec4(nx, ny, 1.0f, 1.0f);
    Vec3 cn = Vec3(n) / n.w, cf = Vec3(f) / f.w;
    // The point of the line through the pixel at camera-space depth z.
    float t = std::abs(cf.z - cn.z) < 1e-12f ? 0.0f : (screen.z - cn.z) / (cf.z - cn.z);
    Vec3 c = cn + (cf - cn) * t;
    return Vec3(glm::inverse(worldToCameraMatrix()) * Vec4(c, 1.0f));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 a = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
    Vec3 b = ScreenToWorldPoint(Vec3(screen, farClipPlane));
    Vec3 d = b - a;
    float len = glm::length(d);
    return Ray{a, len > 1e-12f ? d / len : transform().forward()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec4 c = worldToCameraMatrix() * Vec4(world, 1.0f);
    Vec4 clip = projectionMatrix() * c;
    // Keeps a tiny w from dividing by zero. Points behind the camera still get an x and y, so
    // callers must check z.
    float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return Vec3((clip.x / w + 1.0f) * 0.5f * pixelWidth(),
                (clip.y / w + 1.0f) * 0.5f * pixelHeight(), c.z);
}

void Camera::Awake() {
    creationIndex_ = Runtime::Current().Service<RenderWorld>().NextCameraIndex();
}

void Camera::OnEnable() {
    // Index 0 counts as not yet assigned, so the camera takes one before it registers.
    if (!creationIndex_) Awake();
    Runtime::Current().Service<RenderWorld>().Register(this);
}

void Camera::OnDisable() {
    Runtime::Current().Service<RenderWorld>().Unregister(this);
}

} // namespace engine
