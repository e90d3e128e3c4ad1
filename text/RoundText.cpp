/*
 * Bends a copy of the mesh's vertices around a circle and writes it back. Lengths along the line
 * become angles, and each vertex is then placed along its angle's direction.
 */
#include "text/RoundText.h"

#include "engine/core/FieldCodecs.h"

#include <cmath>
#include <numbers>

namespace {

// Turns v counter-clockwise (towards −x from +y) by `degrees` about the z axis.
engine::Vec3 TurnAboutZ(const engine::Vec3& v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return engine::Vec3(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

} // namespace

SKY_REFLECT(RoundText) {
    SKY_FIELD(meshFilter);
    SKY_FIELD(radius);
    r.Validator([](const RoundText& t, std::vector<std::string>& problems) {
        if (t.radius <= 0) problems.push_back("radius: a round text needs a radius above 0");
    });
}

void RoundText::Apply() {
    engine::MeshFilter* holder = meshFilter.get();
    if (!holder || !holder->sharedMesh()) return;
    engine::Mesh& mesh = *holder->sharedMesh();
    std::vector<engine::Vec3> vertices = mesh.vertices();
    if (vertices.empty()) return;
    Bend(vertices);
    mesh.SetVertices(std::move(vertices));
    mesh.RecalculateBounds();
}

float RoundText::GetAngleByLength(float length) const {
    // The share of the circumference times 360: at radius 20 a length of 31.4 spans about 90
    // degrees.
    return length / (2.0f * std::numbers::pi_v<float> * radius) * 360.0f;
}

void RoundText::Bend(std::vector<engine::Vec3>& vertices) const {
    if (vertices.empty()) return;
    // Both ends are read before the loop, which overwrites them.
    const float a = vertices.front().x;
    const float b = vertices.back().x;
    // The middle of the line goes to the top of the circle.
    const engine::Vec3 start = TurnAboutZ(engine::Vec3(0, 1, 0), GetAngleByLength(b - a) / 2.0f);
    for (engine::Vec3& v : vertices) {
        // For a line from -10 to 10 at radius 20, the start leans 28.6 degrees left. A vertex at x
        // 0 turns back by as much and points straight up, so y 3 becomes 23 - 20 = 3.
        const engine::Vec3 p = TurnAboutZ(start, GetAngleByLength(a - v.x));
        v = p * (v.y + radius) - engine::Vec3(0, radius, 0);
        v.z = 0;
    }
}
