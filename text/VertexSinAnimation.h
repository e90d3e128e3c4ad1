// A waving mesh (a flag, water): every physics step while the renderer is seen by some camera,
// vertex i is raised from its start by sin(time × speed + i × step) × scale. Time only runs
// while visible. The object's mesh is its own copy, so other objects sharing the asset keep
// still.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <vector>

class VertexSinAnimation : public engine::Behaviour {
    SKY_COMPONENT(VertexSinAnimation, engine::Behaviour)

    float scale = 0.05f; // amplitude, local units
    float speed = 4;     // radians per second
    float step = 0.4f;   // radians between successive vertices
    std::vector<engine::Vec3> baseHeight;
    std::vector<engine::Vec3> vertices;
    float time = 0;

    // The waved vertices at accumulated time t.
    void Wave(float t);

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Renderer> meshRenderer;
    engine::Mesh* mesh = nullptr;
};
