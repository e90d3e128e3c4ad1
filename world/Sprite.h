// A textured quad with a mesh of its own (a muzzle flash, a spark), whose colour, size and
// texture window its animations rewrite in place. Vertices: 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right, in the object's x-y plane.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Renderer;
} // namespace engine

class Sprite : public AObject {
    SKY_COMPONENT(Sprite, AObject)

public:
    // A texture window in texture coordinates: origin at the bottom left, v up.
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
    };

    engine::Vec2 size{1, 1};

    // Runtime: the quad and its arrays, kept for editing.
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Color> colors;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;

    void SetVisibility(bool value);
    void SetColor(engine::Color color);
    void SetSize(engine::Vec2 value);
    void UpdateUV(Rect rect);
    // The renderer on the object, looked up on first use; none without one.
    engine::Renderer* meshRendererCache();

    // Builds the quad of `size` over the whole texture and gives it to the object's mesh holder.
    void Awake() override;
    // Builds that quad ahead of time; Awake takes it if `size` is still the same then.
    void PrepareAhead() override;

private:
    struct Prepared {
        std::shared_ptr<engine::Mesh> mesh;
        engine::Vec2 size{};
        std::vector<engine::Color> colors;
        std::vector<engine::Vec3> vertices;
        std::vector<engine::Vec2> uv;
    };
    Prepared prepared_;
    engine::Ref<engine::Renderer> renderer_;
    bool rendererLooked_ = false;
};
