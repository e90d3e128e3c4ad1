/*
 * Moves a mesh's vertices up and down in a sine wave. Start must run first: it stores the resting
 * vertices and sizes the working list that Wave fills at each visible physics step.
 */
#include "text/VertexSinAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"

#include <cmath>

SKY_REFLECT(VertexSinAnimation) {
    SKY_FIELD(scale);
    SKY_FIELD(speed);
    SKY_FIELD(step);
}

void VertexSinAnimation::Start() {
    meshRenderer = GetComponent<engine::Renderer>();
    // Asked every step: culled even where no picture is drawn.
    if (meshRenderer) meshRenderer->WatchVisibility();
    auto* holder = GetComponent<engine::MeshFilter>();
    mesh = holder ? &holder->mesh() : nullptr;
    baseHeight = mesh ? mesh->vertices() : std::vector<engine::Vec3>();
    vertices.resize(baseHeight.size());
}

void VertexSinAnimation::Wave(float t) {
    for (size_t i = 0; i < baseHeight.size(); ++i) {
        // Starting from the resting position each time keeps the offsets from adding up over the
        // steps.
        vertices[i] = baseHeight[i];
        vertices[i].y += std::sin(t * speed + static_cast<float>(i) * step) * scale;
    }
    if (mesh) mesh->SetVertices(vertices);
}

void VertexSinAnimation::FixedUpdate() {
    engine::Renderer* r = meshRenderer.get();
    // Returning before time advances lets the wave resume where it stopped.
    if (!r || !r->isVisible() || !mesh) return;
    time += engine::Time::fixedDeltaTime();
    Wave(time);
}
