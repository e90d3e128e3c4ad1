/*
 * Builds a strip of vertex columns once in Awake, then shows progress by recolouring those columns
 * without touching the geometry. Both steps do nothing without a mesh holder or with fewer than
 * one segment.
 */
#include "combat/DynamicLinearBar.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <algorithm>

SKY_REFLECT(DynamicLinearBar) {
    SKY_FIELD(borderSize);
    SKY_FIELD(borderColor);
    SKY_FIELD(barSize);
    SKY_FIELD(segments);
    SKY_FIELD(firstColor);
    SKY_FIELD(secondColor);
    r.Validator([](const DynamicLinearBar& bar, std::vector<std::string>& problems) {
        if (bar.segments < 1) problems.push_back("segments: a bar needs at least one quad");
        if (!bar.gameObject().GetComponent<engine::MeshFilter>())
            problems.push_back("the bar draws into its object's MeshFilter, which is missing");
    });
}

engine::MeshFilter* DynamicLinearBar::meshFilter() {
    if (!meshFilterPointer.get())
        meshFilterPointer = gameObject().GetComponent<engine::MeshFilter>();
    return meshFilterPointer.get();
}

void DynamicLinearBar::Awake() {
    RebuildMesh();
}

void DynamicLinearBar::RebuildMesh() {
    engine::MeshFilter* holder = meshFilter();
    if (!holder || segments < 1) return;
    const int s = segments;
    const float w = barSize.x, h = barSize.y;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    // One column more than there are quads: 8 segments of a bar 1 wide give 9 columns from x =
    // -0.5 to 0.5, 0.125 apart, each with a top and a bottom vertex.
    for (int j = 0; j <= s; ++j) {
        const float x = j * w / s - w / 2;
        vertices.push_back({x, h / 2, 0});
        vertices.push_back({x, -h / 2, 0});
        // U alternates between 0 and 1, so neighbouring quads show the texture mirrored.
        uv.push_back({static_cast<float>(j % 2), 1});
        uv.push_back({static_cast<float>(j % 2), 0});
    }
    const int count = 2 * (s + 1);
    std::vector<int> triangles;
    // Two triangles per quad, sharing the edge from its lower left to its upper right vertex.
    for (int j = 0; j < s; ++j)
        for (int i : {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 1, 2 * j + 3, 2 * j + 2})
            triangles.push_back(i % count);
    engine::Mesh& mesh = holder->mesh();
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(std::vector<engine::Color>(static_cast<size_t>(count), firstColor));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}

void DynamicLinearBar::SetProgress(float progress) {
    engine::MeshFilter* holder = meshFilter();
    if (!holder || segments < 1) return;
    engine::Mesh& mesh = holder->mesh();
    std::vector<engine::Color> colors = mesh.colors();
    // Colours that don't match the current segment count mean the strip was built for another one
    // or not at all; the bar then stays as it is.
    if (colors.size() != static_cast<size_t>(2 * (segments + 1))) return;
    // Counts columns, rounded down: with 8 segments, progress 0.5 gives 4 lost columns of 9, 0.95
    // gives none and 0 gives all 9.
    const int lost = static_cast<int>((segments + 1) * std::clamp(1 - progress, 0.0f, 1.0f));
    for (int i = 0; i <= segments; ++i) {
        const engine::Color c = i < lost ? secondColor : firstColor;
        colors[static_cast<size_t>(2 * i)] = c;
        colors[static_cast<size_t>(2 * i + 1)] = c;
    }
    mesh.SetColors(std::move(colors));
}
