// The ground strip's mesh: three rows per profile point (top, lip, bottom), a lip and a body
// quad between neighbours, wound clockwise for the side camera.
#include "world/GroundStrip.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vec3;

const Color GROUND{0.5f, 0.55f, 0.3f, 1};
const Color LIP{0.6f, 0.65f, 0.4f, 1};

TEST(GroundStrip, FillsFromTheProfileDownToTheBottomWithALip) {
    engine::Mesh m;
    GroundStrip::Build({{0, -5, -10}, {0, -4, 0}, {0, -5.5f, 10}}, -9, 0.15f, 0, GROUND, LIP, m);
    ASSERT_EQ(m.vertices().size(), 12u);
    ASSERT_EQ(m.colors().size(), 12u);
    EXPECT_EQ(m.triangles().size(), 2u * 2 * 6);
    // The middle point: its top, the lip's lower edge twice (lip and body colours), the bottom.
    EXPECT_FLOAT_EQ(m.vertices()[4].y, -4);
    EXPECT_FLOAT_EQ(m.vertices()[5].y, -4.15f);
    EXPECT_FLOAT_EQ(m.vertices()[7].y, -9);
    EXPECT_FLOAT_EQ(m.vertices()[7].z, 0);
    EXPECT_FLOAT_EQ(m.colors()[4].g, LIP.g);
    EXPECT_FLOAT_EQ(m.colors()[6].g, GROUND.g);
    EXPECT_FLOAT_EQ(m.bounds().min.y, -9);
    EXPECT_FLOAT_EQ(m.bounds().max.y, -4);
}

TEST(GroundStrip, QuadsRunClockwiseForACameraLookingAlongMinusX) {
    engine::Mesh m;
    GroundStrip::Build({{0, -5, 0}, {0, -5, 5}}, -9, 0.2f, 0, GROUND, LIP, m);
    // Seen along -x, screen right is +z and up is +y: clockwise means the signed area in
    // (z, y) of each triangle is negative.
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        Vec3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
             c = v[static_cast<size_t>(t[i + 2])];
        float area = (b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y);
        EXPECT_LT(area, 0) << "triangle " << i / 3;
    }
}

TEST(GroundStrip, LipNeverReachesBelowTheBottom) {
    engine::Mesh m;
    GroundStrip::Build({{0, -8.95f, 0}, {0, -5, 5}}, -9, 0.15f, 0, GROUND, LIP, m);
    EXPECT_FLOAT_EQ(m.vertices()[1].y, -9);
}

TEST(GroundStrip, FewerThanTwoPointsGiveNoMesh) {
    engine::Mesh m;
    GroundStrip::Build({{0, -5, 0}}, -9, 0.15f, 0, GROUND, LIP, m);
    EXPECT_TRUE(m.vertices().empty());
    EXPECT_TRUE(m.triangles().empty());
}

} // namespace
