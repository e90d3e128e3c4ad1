/*
 * Builds the ground mesh from a line of profile points. Start converts the landscape's points and
 * the strip's world values into local space, and Build turns them into coloured vertices and
 * triangles. Build reads no component state, so its arguments must already share one space.
 */
#include "world/GroundStrip.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "world/Landscape.h"

#include <algorithm>

SKY_REFLECT(GroundStrip) {
    SKY_FIELD(landscape).Required("the strip follows a Landscape");
    SKY_FIELD(bottom);
    SKY_FIELD(lipHeight);
    SKY_FIELD(depth);
    SKY_FIELD(groundColor);
    SKY_FIELD(lipColor);
    r.Validator([](const GroundStrip& g, std::vector<std::string>& problems) {
        if (g.lipHeight < 0) problems.push_back("lipHeight: must not be negative");
        if (!g.gameObject().GetComponent<engine::MeshFilter>())
            problems.push_back("the strip needs a MeshFilter on its object to build into");
    });
}

void GroundStrip::Build(const std::vector<engine::Vec3>& profile, float bottom, float lipHeight,
                        float x, engine::Color ground, engine::Color lip, engine::Mesh& mesh) {
    mesh.Clear();
    // Cleared before this test, so a profile that is too short leaves an empty mesh and not the
    // previous one.
    if (profile.size() < 2) return;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    for (const engine::Vec3& p : profile) {
        // The lip never reaches below the bottom, so a profile dipping to it stays a strip.
        float lipY = std::max(p.y - lipHeight, bottom);
        // Four vertices per point. The one at lip height is doubled because colours blend across a
        // triangle, and the edge between lip and ground has to stay sharp. A height of -5 with
        // lipHeight 0.15 and bottom -9 gives -5, -5.15, -5.15 and -9.
        vertices.push_back({x, p.y, p.z});
        vertices.push_back({x, lipY, p.z});
        vertices.push_back({x, lipY, p.z});
        vertices.push_back({x, bottom, p.z});
        colors.insert(colors.end(), {lip, lip, ground, ground});
    }
    // Seen along -x, +z is screen right: the quad (left bottom, left top, right top, right
    // bottom) runs clockwise.
    auto quad = [&](int lb, int lt, int rt, int rb) {
        // Two triangles sharing the diagonal from left bottom to right top, both with the same
        // winding.
        triangles.insert(triangles.end(), {lb, lt, rt, rt, rb, lb});
    };
    for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
        // Index of the first vertex in each point's group of four. For i = 1, a is 4 and b is 8:
        // the lip quad takes 5, 4, 8, 9 and the body quad 7, 6, 10, 11.
        int a = i * 4, b = (i + 1) * 4;
        quad(a + 1, a, b, b + 1);         // lip
        quad(a + 3, a + 2, b + 2, b + 3); // body
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(triangles));
}

void GroundStrip::Start() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    const Landscape* l = landscape.get();
    if (!filter || !l) return;
    // Taken from the child points and not from the height table, so it does not matter whether the
    // table has been calculated yet.
    std::vector<engine::Vec3> profile;
    for (engine::Vec3 p : l->childrenPosition())
        profile.push_back(transform().InverseTransformPoint(p));
    engine::Vec3 localX = transform().InverseTransformPoint({depth, 0, 0});
    // On an unrotated, unscaled object at y = 2, a bottom of -9 becomes -11. lipHeight is passed
    // as it is and counts in local units.
    Build(profile, transform().InverseTransformPoint({0, bottom, 0}).y, lipHeight, localX.x,
          groundColor, lipColor, filter->mesh());
}
