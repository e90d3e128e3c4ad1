#pragma once
// A line through a list of positions, drawn as a camera-facing ribbon in world space.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
    SKY_COMPONENT(LineRenderer, Renderer)

    // With useWorldSpace off the positions are in the node's space.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int i, Vec3 p);
    Vec3 GetPosition(int i) const;
    void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    Aabb worldBounds() const override;
    const Mesh* PrepareMesh(const CameraView& view) override;

private:
    std::vector<Vec3> WorldPoints() const;
    Mesh mesh_;
};

} // namespace engine
