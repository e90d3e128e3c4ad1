// A sprite sheet played by moving a material's main texture offset from cell to cell. Cells
// are `offset` in size (the material's texture scale is expected to match); cell 0 is at offset
// (0, 0), cells advance along a row, then to the next row upwards. Frames advance every
// 1 / `speed` real seconds; the time away in the background does not count.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <memory>

class UVAnimation : public engine::Behaviour {
    SKY_COMPONENT(UVAnimation, engine::Behaviour)

    std::shared_ptr<engine::Material> material;
    float speed = 1;           // frames per second
    engine::Vec2 offset{1, 1}; // one cell, as a share of the texture
    int frames = 0;            // computed
    int cols = 0;              // computed
    int rows = 0;              // computed
    int frame = 0;             // grows without bound; shown mod frames
    float lastTime = 0;
    float timer = 0;

    void SetFrame(int v);
    // The texture offset of frame v: ((v mod frames) mod cols, (v mod frames) div cols) cells.
    engine::Vec2 CellOffset(int v) const;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};
