/*
 * Stores size and window, then writes them into the holder's quad if it has the expected four
 * entries. Values set before a mesh exists are therefore kept and reach it on the rebuild.
 */
#include "text/PlaneEditor.h"

#include "engine/core/FieldCodecs.h"
#include "text/MeshBuilder.h"

using engine::Vec2;

SKY_REFLECT(PlaneEditor) {
    SKY_FIELD(sizeSource);
    SKY_FIELD(uvSource);
}

std::array<Vec2, 4> PlaneEditor::QuadUV(const UVRect& w) {
    return {{{w.left(), w.bottom()},
             {w.left(), w.top()},
             {w.right(), w.top()},
             {w.right(), w.bottom()}}};
}

void PlaneEditor::UpdateSize(Vec2 value) {
    sizeSource = value;
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->vertices().size() != 4) return;
    auto v = mesh->vertices();
    float w = value.x * 0.5f, h = value.y * 0.5f;
    // Only x and y are replaced, so each vertex keeps its z; 64 × 64 gives corners at ±32.
    const Vec2 corners[4] = {{-w, -h}, {-w, h}, {w, h}, {w, -h}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i].x;
        v[i].y = corners[i].y;
    }
    mesh->SetVertices(std::move(v)); // recomputes the bounds
}

void PlaneEditor::UpdateUV(const UVRect& value) {
    uvSource = value;
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->uv().size() != 4) return;
    mesh->AssignUV(QuadUV(value));
}

void PlaneEditor::RebuildMesh() {
    engine::MeshFilter* f = meshFilter();
    if (!f || f->sharedMesh()) return;
    f->setSharedMesh(MeshBuilder::CreatePlane());
    UpdateUV(uvSource);
    UpdateSize(sizeSource);
    // A new quad is opaque white. `setAlpha` would return early here, because the value equals the
    // stored one.
    UpdateAlpha(alphaSource);
}
