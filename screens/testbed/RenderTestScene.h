#pragma once
// The RenderTest test scene: one picture that exercises every renderer, built in code from
// engine pieces only. Run it with `skyreel --scene RenderTest`; the render tests screenshot it
// and probe the pixels below.
//
// Main camera: side view from x = 10 looking along -x, orthographic size 5, so at 1136 × 640
// a world point (0, y, z) lands on pixel ((z / 8.875 + 1) · 568, (y / 5 + 1) · 320).
// UI camera: layer 8 only, orthographic size 320 at the origin, one unit per pixel.

#include "engine/core/Runtime.h"

struct RenderTestOptions {
    // Mirrored projection on the main camera, with the inverted-culling switch around it.
    bool mirrored = false;
    // Load for the benchmark: extra textured quads and flat-lit models scattered over the view.
    int extraQuads = 0;
    int extraModels = 0;
};

void BuildRenderTestScene(engine::Runtime& runtime, const RenderTestOptions& options = {});

// The scene file's way in (data/scenes/RenderTest.json holds one of these): builds the picture
// before the first frame, then stays out of the way.
class RenderTestScene : public engine::Behaviour {
    SKY_COMPONENT(RenderTestScene, engine::Behaviour)
    bool mirrored = false;
    int extraQuads = 0;
    int extraModels = 0;
    void Start() override;
};

// Where to look, in pixels of a 1136 × 640 picture, and what to expect there.
namespace render_test {
inline constexpr int WIDTH = 1136, HEIGHT = 640;
inline constexpr engine::Color SKY{0.55f, 0.75f, 0.95f, 1.0f};
inline constexpr engine::Color GROUND{0.30f, 0.55f, 0.20f, 1.0f};
inline constexpr engine::Color UI_QUAD{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Color MARKER{1.0f, 0.5f, 0.0f, 1.0f};
// Opaque red behind a transparent blue of alpha 0.5: (0.5, 0, 0.5) where they overlap.
inline constexpr engine::Color BLEND{0.5f, 0.0f, 0.5f, 1.0f};
struct Probe {
    int x, y;
};
inline constexpr Probe UI_QUAD_AT{1000, 120};
// A layer-8 quad in front of the main camera: the main camera must not draw it.
inline constexpr Probe HIDDEN_UI_AT{312, 576};
inline constexpr Probe GROUND_AT{568, 30};
inline constexpr Probe SKY_AT{568, 620};
inline constexpr Probe BLEND_AT{728, 448};
inline constexpr Probe RED_ONLY_AT{664, 448};
inline constexpr Probe MARKER_AT{952, 576};
inline constexpr Probe MARKER_MIRRORED_AT{184, 576};
} // namespace render_test
