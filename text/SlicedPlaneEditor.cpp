/*
 * Lays out a 16-point grid by moving whole columns and rows instead of single points. Size sets
 * all the lines, border then shifts the inner ones relative to the outer ones, and the window is
 * spread separately over the texture coordinates. Each update stores its value first, so it
 * survives when no fitting mesh is there.
 */
#include "text/SlicedPlaneEditor.h"

#include "engine/core/FieldCodecs.h"
#include "text/MeshBuilder.h"

#include <algorithm>

using engine::Vec2;
using engine::Vec3;

SKY_REFLECT(SlicedPlaneEditor) {
    SKY_FIELD(sizeSource);
    SKY_FIELD(borderSource);
    SKY_FIELD(uvSource);
}

namespace {

// Column x (c0..c3) and row y (r0..r3) of a 16-point grid, read and written by grid line.
float ColumnX(const std::vector<Vec3>& v, int c) {
    // One point is enough, since a column's four points share their x; the same holds for a row's
    // y.
    return v[MeshBuilder::GridIndex(c, 0)].x;
}
float RowY(const std::vector<Vec3>& v, int r) {
    return v[MeshBuilder::GridIndex(0, r)].y;
}
void SetColumnX(std::vector<Vec3>& v, int c, float x) {
    for (int r = 0; r < 4; ++r)
        v[MeshBuilder::GridIndex(c, r)].x = x;
}
void SetRowY(std::vector<Vec3>& v, int r, float y) {
    for (int c = 0; c < 4; ++c)
        v[MeshBuilder::GridIndex(c, r)].y = y;
}

} // namespace

void SlicedPlaneEditor::UpdateSize(Vec2 value) {
    sizeSource = value;
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->vertices().size() != 16) return;
    const float bx = borderSource.x, by = borderSource.y;
    // Half the width between the borders, never negative: size 20 with border 16 gives 0 instead
    // of -6, so the inner lines meet but do not cross.
    const float cx = std::max(0.0f, (value.x - 2 * bx) / 2);
    const float cy = std::max(0.0f, (value.y - 2 * by) / 2);
    auto v = mesh->vertices();
    const float xs[4] = {-cx - bx, -cx, cx, cx + bx};
    const float ys[4] = {-cy - by, -cy, cy, cy + by};
    for (int i = 0; i < 4; ++i) {
        SetColumnX(v, i, xs[i]);
        SetRowY(v, i, ys[i]);
    }
    mesh->SetVertices(std::move(v));
}

void SlicedPlaneEditor::UpdateBorder(Vec2 value) {
    borderSource = value;
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->vertices().size() != 16) return;
    // The unclamped border stays stored, so a larger size can use it in full later. At size 20 a
    // border of 16 counts as 10. The inner max keeps the upper limit from falling below 0, which
    // `std::clamp` does not allow.
    const float bx = std::clamp(value.x, 0.0f, std::max(0.0f, sizeSource.x / 2));
    const float by = std::clamp(value.y, 0.0f, std::max(0.0f, sizeSource.y / 2));
    auto v = mesh->vertices();
    // The outer lines stay; the inner ones move in from them.
    SetColumnX(v, 1, ColumnX(v, 0) + bx);
    SetColumnX(v, 2, ColumnX(v, 3) - bx);
    SetRowY(v, 1, RowY(v, 0) + by);
    SetRowY(v, 2, RowY(v, 3) - by);
    mesh->SetVertices(std::move(v));
}

void SlicedPlaneEditor::UpdateUV(const UVRect& w) {
    uvSource = w;
    engine::Mesh* mesh = currentMesh();
    if (!mesh || mesh->uv().size() != 16) return;
    // Equal thirds of the window whatever the border; rows r3..r0 run from the window's top.
    const float us[4] = {w.x, w.x + w.width / 3, w.x + 2 * w.width / 3, w.x + w.width};
    // The window's y counts down from the top while v grows upwards: y 0.1 with height 0.6 gives
    // 0.3, 0.5, 0.7, 0.9.
    const float vs[4] = {1 - (w.y + w.height), 1 - (w.y + 2 * w.height / 3),
                         1 - (w.y + w.height / 3), 1 - w.y};
    auto uv = mesh->uv();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            uv[MeshBuilder::GridIndex(c, r)] = Vec2(us[c], vs[r]);
    mesh->SetUV(std::move(uv));
}

void SlicedPlaneEditor::RebuildMesh() {
    engine::MeshFilter* f = meshFilter();
    if (!f || f->sharedMesh()) return;
    f->setSharedMesh(CreateGridMesh());
    UpdateSize(sizeSource);
    // Must follow the size update, because the border is measured from the outer lines that it
    // places.
    UpdateBorder(borderSource);
    UpdateUV(uvSource);
}
