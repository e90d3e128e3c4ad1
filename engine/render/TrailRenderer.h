#pragma once
// The trail behind a moving node, drawn as a camera-facing ribbon in world space.

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Follows its node: records the world position every frame once the node has moved
// minVertexDistance from the last point, drops points older than `time` scaled seconds and
// fades from the start to the end colour (and width) with age.
class TrailRenderer : public Renderer {
    SKY_COMPONENT(TrailRenderer, Renderer)

    float time = 5.0f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() {
        points_.clear();
        hasLast_ = false;
    }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Room for the points of a whole `time` at one a frame at 60 frames a second.
    void PrepareAhead() override {
        points_.reserve(static_cast<size_t>(std::max(0.0f, time) * 60.0f) + 2);
    }
    Vec3 GetPosition(int i) const { return points_.at(static_cast<size_t>(i)).position; }

    void LateUpdate() override;
    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    void DropOld(double now);
    std::vector<Point> points_;
    Vec3 last_{0.0f};
    bool hasLast_ = false;
    Mesh mesh_;
};

} // namespace engine
