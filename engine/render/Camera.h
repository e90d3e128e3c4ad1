#pragma once
// Cameras: an orthographic or perspective view of the objects whose layer is in the culling
// mask, drawn in ascending depth (ties in creation order) after clearing to a colour, the
// depth only (drawing over the cameras before it) or nothing. The camera looks along its
// node's +z with +x right and +y up on screen.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <optional>

namespace engine {

enum class CameraClearFlags { Color = 0, Depth = 1, Nothing = 2 };

template <>
struct EnumNames<CameraClearFlags> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {
            {"Color", 0}, {"SolidColor", 0}, {"Depth", 1}, {"DepthOnly", 1}, {"Nothing", 2}};
        return names;
    }
};

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
    SKY_COMPONENT(Camera, Behaviour)

    // The tag that marks the scene's main camera in data.
    static constexpr const char* MAIN_TAG = "MainCamera";

    bool orthographic = true;
    // Half the visible height in world units.
    float orthographicSize = 5.0f;
    // Vertical, degrees (perspective only).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    // Bit n draws layer n.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Color;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Sepia toning of everything this camera draws, 0 (none) to 1 (fully toned): each pixel's
    // colour moves toward its own brightness in warm brown by this share. The old-film look of
    // the side view; the UI's camera leaves it at 0.
    float filmTone = 0.0f;

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();

    // Screen width / height unless set explicitly.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    // Automatic unless replaced; reset returns to the automatic ones.
    Mat4 projectionMatrix() const;
    void setProjectionMatrix(const Mat4& m) { projection_ = m; }
    void ResetProjectionMatrix() { projection_.reset(); }
    bool hasCustomProjection() const { return projection_.has_value(); }
    Mat4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const Mat4& m) { view_ = m; }
    void ResetWorldToCameraMatrix() { view_.reset(); }
    // The automatic projection with the camera's x negated: the picture flipped left to right.
    // Front faces then run counter-clockwise; pair it with the inverted-culling switch.
    Mat4 MirroredProjectionMatrix() const;

    // Screen pixels (origin bottom left) and a distance along forward, to world space. Uses the
    // current matrices, mirroring included.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near plane and runs along the view direction through that pixel.
    Ray ScreenPointToRay(Vec2 screen) const;
    // World space to pixels; z is the distance along forward.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    uint64_t creationIndex() const { return creationIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 AutomaticProjection() const;

    std::optional<float> aspect_;
    std::optional<Mat4> projection_;
    std::optional<Mat4> view_;
    uint64_t creationIndex_ = 0;
};

} // namespace engine
