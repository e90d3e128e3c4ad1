/*
 * Keeps a full size and window in fields and writes either these or a cut fraction of them into
 * the quad. The setters store and then apply, while cutting only applies, so each cut starts from
 * the full values.
 */
#include "text/MutablePlaneEditor.h"

#include "engine/core/FieldCodecs.h"
#include "text/MeshBuilder.h"
#include "text/PlaneEditor.h"

#include <algorithm>
#include <array>

using engine::Vec2;

SKY_REFLECT(MutablePlaneEditor) {
    SKY_FIELD(uvSource);
    SKY_FIELD(sizeSource);
    SKY_FIELD(uvAnchor);
}

void MutablePlaneEditor::ApplyWindow(const UVRect& window) {
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->uv().size() != 4) return;
    const auto uv = PlaneEditor::QuadUV(window);
    mesh->AssignUV(uv);
}

void MutablePlaneEditor::LayOut(float w, float h) {
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->vertices().size() != 4) return;
    // Edited in place of a copy of the list: the health bars cut theirs every step.
    std::array<engine::Vec3, 4> v;
    std::copy_n(mesh->vertices().begin(), 4, v.begin());
    // The left edge stays at x 0, so a change of width moves only the right edge.
    const Vec2 corners[4] = {{0, -h / 2}, {0, h / 2}, {w, h / 2}, {w, -h / 2}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i].x;
        v[i].y = corners[i].y;
    }
    mesh->AssignVertices(v);
}

void MutablePlaneEditor::setUV(const UVRect& value) {
    uvSource = value;
    ApplyWindow(value);
}

void MutablePlaneEditor::setSize(Vec2 value) {
    sizeSource = value;
    LayOut(value.x, value.y);
}

void MutablePlaneEditor::Cut(float ratio) {
    UVRect window = uvSource;
    // With x 0.2, width 0.4 and ratio 0.25 the window starts at 0.5 and is 0.1 wide, keeping its
    // right end at 0.6.
    if (uvAnchor == UVAnchor::Right)
        window.x = uvSource.x + uvSource.width - uvSource.width * ratio;
    window.width = uvSource.width * ratio;
    ApplyWindow(window);
    LayOut(sizeSource.x * ratio, sizeSource.y);
}

void MutablePlaneEditor::RebuildMesh() {
    engine::MeshFilter* f = meshFilter();
    if (!f || f->sharedMesh()) return;
    // The mesh goes in first because both setters write through the holder.
    f->setSharedMesh(MeshBuilder::CreatePlane());
    setUV(uvSource);
    setSize(sizeSource);
}
