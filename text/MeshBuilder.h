// The quad meshes every UI picture is drawn with: a single textured quad, and a 4 × 4 grid of
// points that nine-slice panels and frames stretch. Meshes are plain engine meshes; the editors
// (PlaneEditor and its kinds) rewrite their positions and texture coordinates in place.
//
// Quad: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; triangles (0, 1, 2), (2, 3, 0),
// clockwise on screen for the UI camera (which looks along +z), so they are front faces.
//
// Grid: columns c0..c3 left to right, rows r0..r3 bottom to top; the index of each point:
//
//          c0  c1  c2  c3
//   r3      1   2   4   6
//   r2      0   3   5   7
//   r1      9  10  12  14
//   r0      8  11  13  15
//
// The odd numbering is the one the stored layouts and the editors rely on; keep it.
#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

class MeshBuilder {
public:
    // The nine cells of the grid, each as bottom-left, top-left, top-right, bottom-right.
    // Cell k: 0..2 the bottom row, 3..5 the middle row, 6..8 the top row, left to right.
    static const std::array<std::array<int, 4>, 9> BLOCKS;

    // Grid point index of column c (0..3, left to right) and row r (0..3, bottom to top).
    static int GridIndex(int column, int row);

    // A quad of `size` centred on the origin; texture rectangle as left u, bottom v, right u,
    // top v. Four white vertex colours.
    static std::shared_ptr<engine::Mesh> CreatePlane(engine::Vec2 size, float leftU, float bottomV,
                                                     float rightU, float topV);
    // 1 × 1 over the whole texture.
    static std::shared_ptr<engine::Mesh> CreatePlane();
    // The 16-point grid with placeholder positions (±0.1, ±0.3) and texture coordinates, no
    // vertex colours, all nine cells (54 indices: top row, middle row, bottom row).
    static std::shared_ptr<engine::Mesh> CreatePlaneNine();
    // The same grid without the centre cell (48 indices): a frame.
    static std::shared_ptr<engine::Mesh> CreatePlaneBorder();

    // Triangle indices of the cells in the given order, two triangles (a, b, c), (c, d, a) each.
    static std::vector<int> CellTriangles(const std::vector<int>& cells);
};
