/*
 * Builds the vertex, texture and index lists of the UI meshes. The grid kinds share one set of 16
 * points and differ only in the cells they turn into triangles. One index table places the points
 * and answers outside lookups, so it must agree with the cell table.
 */
#include "text/MeshBuilder.h"

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

const std::array<std::array<int, 4>, 9> MeshBuilder::BLOCKS = {{
    {8, 9, 10, 11},   // bottom-left
    {11, 10, 12, 13}, // bottom-middle
    {13, 12, 14, 15}, // bottom-right
    {9, 0, 3, 10},    // middle-left
    {10, 3, 5, 12},   // centre
    {12, 5, 7, 14},   // middle-right
    {0, 1, 2, 3},     // top-left
    {3, 2, 4, 5},     // top-middle
    {5, 4, 6, 7},     // top-right
}};

namespace {

// kGrid[row][column], rows bottom to top.
constexpr int kGrid[4][4] = {
    {8, 11, 13, 15},
    {9, 10, 12, 14},
    {0, 3, 5, 7},
    {1, 2, 4, 6},
};

// Placeholder coordinates of the grid lines until an editor lays the grid out.
constexpr float kPlaceholder[4] = {-0.3f, -0.1f, 0.1f, 0.3f};

std::shared_ptr<Mesh> CreateGrid(const std::vector<int>& cells) {
    std::vector<Vec3> vertices(16);
    std::vector<Vec2> uv(16);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Row 2, column 1 is point 3: position (-0.1, 0.1), texture (1/3, 2/3).
            int i = kGrid[r][c];
            vertices[i] = Vec3(kPlaceholder[c], kPlaceholder[r], 0.0f);
            uv[i] = Vec2(c / 3.0f, r / 3.0f);
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(MeshBuilder::CellTriangles(cells));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

int MeshBuilder::GridIndex(int column, int row) {
    // The table is stored by row, so the arguments swap here; neither is range-checked, and both
    // must be 0..3.
    return kGrid[row][column];
}

std::vector<int> MeshBuilder::CellTriangles(const std::vector<int>& cells) {
    std::vector<int> out;
    out.reserve(cells.size() * 6);
    for (int cell : cells) {
        // A cell must be 0..8, as the lookup is unchecked. Cell 0 yields 8, 9, 10, 10, 11, 8, and
        // a repeated cell is emitted again.
        const auto& b = BLOCKS[static_cast<size_t>(cell)];
        out.insert(out.end(), {b[0], b[1], b[2], b[2], b[3], b[0]});
    }
    return out;
}

std::shared_ptr<Mesh> MeshBuilder::CreatePlane(Vec2 size, float leftU, float bottomV, float rightU,
                                               float topV) {
    float w = size.x * 0.5f, h = size.y * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh->SetUV({{leftU, bottomV}, {leftU, topV}, {rightU, topV}, {rightU, bottomV}});
    // The editors' alpha update skips a mesh without colours, so these four entries are what lets
    // a quad fade.
    mesh->SetColors(std::vector<Color>(4, Color(1, 1, 1, 1)));
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::CreatePlane() {
    return CreatePlane(Vec2(1, 1), 0, 0, 1, 1);
}

std::shared_ptr<Mesh> MeshBuilder::CreatePlaneNine() {
    return CreateGrid({6, 7, 8, 3, 4, 5, 0, 1, 2});
}

std::shared_ptr<Mesh> MeshBuilder::CreatePlaneBorder() {
    return CreateGrid({6, 7, 8, 3, 5, 0, 1, 2});
}
