/*
 * Checks the structure of every generated model, the size, nose and colours of named ones, and the
 * winding rules of the builder. The tests walk the flat index list one triangle at a time through
 * Corner and Normal, within the ranges the model's parts give. Throughout, z is length, y is up,
 * and the side camera looks from +x. A model added to AllModels gets the EveryModel tests by
 * itself, but size and colour checks need a row in the tables here. Models also go through JSON,
 * in memory and by file, into the engine's own mesh loader.
 */
#include "engine/render/MeshLoader.h"
#include "tools/meshgen/Models.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <unistd.h>

namespace {

using meshgen::Model;
using meshgen::Vec3;

// Triangle t owns indices 3t to 3t + 2, and k picks one of them. Nothing is range-checked here;
// the consistency test below covers the indices.
Vec3 Corner(const Model& m, int t, int k) {
    return m.vertices[m.triangles[3 * t + k]];
}

// (b − a) × (c − a): points out of a front face.
Vec3 Normal(const Model& m, int t) {
    // The result is not normalised: its length is twice the triangle's area, so a degenerate
    // triangle gives zero.
    const Vec3 a = Corner(m, t, 0);
    return glm::cross(Corner(m, t, 1) - a, Corner(m, t, 2) - a);
}

// Averages triangle corners, not distinct vertices, so a point counts once for each triangle that
// uses it. The part needs at least one triangle, or the division is by zero.
Vec3 PartCentroid(const Model& m, const meshgen::Part& p) {
    Vec3 sum(0);
    for (int t = p.firstTriangle; t < p.firstTriangle + p.triangleCount; ++t)
        for (int k = 0; k < 3; ++k)
            sum += Corner(m, t, k);
    return sum / static_cast<float>(3 * p.triangleCount);
}

// Positions snapped to 1e-4, so edges shared by faces that own separate vertices match.
using Key = std::tuple<long, long, long>;
// Rounds to the nearest step: 0.49998 and 0.50003 both become 5000 and count as the same point.
// Integer keys also give the map an exact ordering, which a tolerance comparison would not.
Key Snap(Vec3 p) {
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

class EveryModel : public ::testing::TestWithParam<meshgen::ModelEntry> {
protected:
    // The model is built afresh for each test, so no test sees another's changes.
    void SetUp() override { model = GetParam().build(); }
    Model model;
};

TEST_P(EveryModel, IndicesColoursAndPartsAreConsistent) {
    ASSERT_FALSE(model.triangles.empty());
    // A list that is not a multiple of three would make the triangle count below round down and
    // hide the stray indices.
    ASSERT_EQ(model.triangles.size() % 3, 0u);
    EXPECT_EQ(model.colors.size(), model.vertices.size());
    for (int i : model.triangles) {
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(model.vertices.size()));
    }
    // The parts tile the triangle list in order.
    int next = 0;
    // If the first part has 12 triangles, the second must start at 12. A gap or an overlap fails
    // here, and the total after the loop catches triangles that belong to no part.
    for (const meshgen::Part& p : model.parts) {
        EXPECT_EQ(p.firstTriangle, next);
        next += p.triangleCount;
    }
    EXPECT_EQ(next, static_cast<int>(model.triangles.size() / 3));
    for (const meshgen::Rgba& c : model.colors)
        for (float v : {c.r, c.g, c.b, c.a}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
}

TEST_P(EveryModel, EveryFaceIsAFrontFaceSeenFromOutside) {
    for (size_t pi = 0; pi < model.parts.size(); ++pi) {
        const meshgen::Part& p = model.parts[pi];
        const Vec3 centre = PartCentroid(model, p);
        for (int t = p.firstTriangle; t < p.firstTriangle + p.triangleCount; ++t) {
            const Vec3 n = Normal(model, t);
            // Asserted before normalize is used, since a zero-length vector has no direction to
            // test.
            ASSERT_GT(glm::length(n), 1e-9f) << "degenerate triangle " << t << " in part " << pi;
            // An open sheet has no inside to point away from, so it is held to facing +x, where
            // the camera is.
            if (!p.closed) {
                EXPECT_GT(n.x, 0) << "sheet triangle " << t << " faces away from the camera";
                continue;
            }
            const Vec3 mid =
                (Corner(model, t, 0) + Corner(model, t, 1) + Corner(model, t, 2)) / 3.0f;
            // A positive product means that the part's centroid lies behind the face. This is
            // stricter than being wound outward: a strongly hollowed shape can fail although its
            // winding is right, and passes only when divided into parts that each have their
            // centroid behind all their faces.
            EXPECT_GT(glm::dot(glm::normalize(n), mid - centre), 1e-5f)
                << "triangle " << t << " of part " << pi << " faces inward";
        }
    }
}

// Each closed part is watertight and wound one way: every edge a → b of a triangle is met by
// exactly one edge b → a of another.
TEST_P(EveryModel, ClosedPartsAreWatertight) {
    for (size_t pi = 0; pi < model.parts.size(); ++pi) {
        const meshgen::Part& p = model.parts[pi];
        if (!p.closed) continue;
        // Counts directed edges, so a → b and b → a are separate entries. Neighbours with the same
        // winding run along their shared edge in opposite directions.
        std::map<std::pair<Key, Key>, int> edges;
        // The (k + 1) % 3 closes the triangle, giving the edges 0 → 1, 1 → 2 and 2 → 0.
        for (int t = p.firstTriangle; t < p.firstTriangle + p.triangleCount; ++t)
            for (int k = 0; k < 3; ++k)
                ++edges[{Snap(Corner(model, t, k)), Snap(Corner(model, t, (k + 1) % 3))}];
        for (const auto& [e, count] : edges) {
            const auto back = edges.find({e.second, e.first});
            ASSERT_TRUE(back != edges.end()) << "part " << pi << " has an open edge";
            // Counts are compared with each other and not with 1, so an edge where four faces meet
            // passes if it is run twice each way. A flipped triangle gives 2 one way, and its
            // other edges lose their partners.
            EXPECT_EQ(back->second, count) << "part " << pi << " is wound inconsistently";
        }
    }
}

TEST_P(EveryModel, LoadsAsAnEngineMesh) {
    std::string error;
    auto mesh = engine::MeshFromJson(model.ToJson(), error);
    ASSERT_TRUE(mesh) << error;
    // Equal counts show that the loader neither merges vertices nor drops triangles. Colours are
    // compared with the vertex count because there is one per vertex.
    EXPECT_EQ(mesh->vertices().size(), model.vertices.size());
    EXPECT_EQ(mesh->colors().size(), model.vertices.size());
    EXPECT_EQ(mesh->triangles().size(), model.triangles.size());
}

// The model's name becomes part of the test name, so it has to be unique and made of characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Models, EveryModel, ::testing::ValuesIn(meshgen::AllModels()),
                         [](const auto& info) { return info.param.name; });

// Sizes in world units: length along z, height along y, depth along x, and where the base sits.
struct SizeCase {
    const char* name;
    float length0, length1;
    float height0, height1;
    // Depth has only a lower bound; a model that is too deep is not caught here.
    float minDepth;
    bool standsOnGround; // lowest point at y = 0
};

TEST(ModelSizes, MatchTheWorldScale) {
    const SizeCase cases[] = {
        {"Kestrel", 1.1f, 1.3f, 0.5f, 0.8f, 0.9f, false},
        {"Magpie", 1.1f, 1.3f, 0.5f, 0.8f, 0.8f, false},
        {"Bulldog", 1.1f, 1.3f, 0.5f, 0.85f, 1.1f, false},
        {"Hornet", 1.0f, 1.2f, 0.5f, 0.8f, 0.8f, false},
        {"Osprey", 1.2f, 1.4f, 0.5f, 0.85f, 1.3f, false},
        {"Sovereign", 1.1f, 1.3f, 0.5f, 0.8f, 1.0f, false},
        {"Wasp", 1.1f, 1.3f, 0.5f, 0.8f, 0.9f, false},
        {"Hawk", 1.1f, 1.3f, 0.5f, 0.8f, 0.9f, false},
        {"Marshal", 1.1f, 1.3f, 0.5f, 0.8f, 0.9f, false},
        {"Goose", 1.4f, 1.6f, 0.55f, 0.9f, 1.5f, false},
        {"Wingman", 1.1f, 1.3f, 0.5f, 0.8f, 0.9f, false},
        {"Airship", 5.99f, 6.01f, 1.5f, 2.2f, 1.5f, false},
        {"Dreadnought", 8.49f, 8.51f, 2.0f, 2.9f, 2.0f, false},
        {"Tank", 1.2f, 1.4f, 0.55f, 0.75f, 0.6f, true},
        {"FlakTruck", 1.2f, 1.5f, 0.6f, 1.2f, 0.5f, true},
        {"Truck", 1.2f, 1.5f, 0.6f, 0.9f, 0.5f, true},
        {"Rifleman", 0.25f, 0.45f, 0.449f, 0.451f, 0.1f, true},
        {"Mortar", 0.7f, 1.1f, 0.3f, 0.5f, 0.1f, true},
        {"MGNest", 0.8f, 1.0f, 0.25f, 0.5f, 0.8f, true},
        {"FlakGun", 0.8f, 1.0f, 0.55f, 0.6f, 0.8f, true}, // the mount; its barrel turns apart
        {"FlakGunBarrel", 1.1f, 1.3f, 0.1f, 0.15f, 0.09f, false},
        {"FieldGun", 1.4f, 1.8f, 0.6f, 0.9f, 0.6f, true},
        {"Barracks", 2.0f, 2.6f, 1.1f, 1.4f, 1.2f, true},
        {"Bunker", 1.5f, 2.0f, 0.6f, 0.8f, 1.3f, true},
        {"Hangar", 2.9f, 3.1f, 1.3f, 1.5f, 2.0f, true},
        {"FuelTank", 1.1f, 1.3f, 1.2f, 1.3f, 1.1f, true},
        {"RadioMast", 0.6f, 0.75f, 3.0f, 3.2f, 0.6f, true},
        {"Factory", 2.9f, 3.1f, 2.5f, 2.7f, 1.5f, true},
        {"Bridge", 3.9f, 4.1f, 0.9f, 1.1f, 1.3f, true},
        {"Farmhouse", 1.7f, 1.9f, 1.3f, 1.5f, 1.0f, true},
        {"Church", 2.7f, 2.9f, 3.2f, 3.4f, 1.0f, true},
        {"Crate", 0.5f, 0.55f, 0.5f, 0.55f, 0.5f, true},
        {"CrateTrap", 0.5f, 0.55f, 0.5f, 0.55f, 0.5f, true},
        {"Drum", 0.4f, 0.5f, 0.6f, 0.61f, 0.4f, true},
        {"Propeller", 0.005f, 0.01f, 0.4f, 0.45f, 0.4f, false},
        {"Bomb", 0.3f, 0.35f, 0.1f, 0.16f, 0.1f, false},
        {"Tracer", 0.4f, 0.4f, 0.05f, 0.05f, 0.0f, false},
        {"AirshipPod", 0.7f, 0.8f, 0.45f, 0.65f, 0.3f, false},
        {"RadioTower", 1.0f, 2.1f, 5.1f, 5.3f, 1.0f, true},
        {"Searchlight", 0.9f, 1.2f, 0.74f, 0.76f, 0.9f, true},
        {"SearchlightBeam", 2.1f, 2.2f, 9.0f, 9.0f, 2.1f, false},
        {"ThunderGun", 5.4f, 6.5f, 4.0f, 4.5f, 2.0f, true},   // the 6-long barrel, raised
        {"GrandTheatre", 3.2f, 3.4f, 2.7f, 2.8f, 2.1f, true}, // the portico faces the camera
        {"HouseOldTown", 1.2f, 1.4f, 2.5f, 2.6f, 1.0f, true},
        {"Wreck", 1.0f, 1.0f, 0.3f, 0.45f, 0.9f, true},
        {"SkyMine", 0.55f, 0.7f, 1.5f, 1.65f, 0.5f, false},
        {"Shell", 0.2f, 0.2f, 0.08f, 0.1f, 0.08f, false},
    };
    // Each row is built by name, so a name that BuildModel does not know throws and ends the whole
    // test.
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Model m = meshgen::BuildModel(c.name);
        // The box is measured over the whole model. For the centring check below, lo.x + hi.x is
        // twice the offset of its middle, so a tolerance of 0.02 allows a shift of 0.01.
        const Vec3 lo = m.Min(), hi = m.Max(), size = hi - lo;
        // The slack lets rows with equal bounds pass despite float rounding: a length of 0.4 to
        // 0.4 accepts about 0.3999 to 0.4001.
        EXPECT_GE(size.z, c.length0 - 1e-4f);
        EXPECT_LE(size.z, c.length1 + 1e-4f);
        EXPECT_GE(size.y, c.height0 - 1e-4f);
        EXPECT_LE(size.y, c.height1 + 1e-4f);
        EXPECT_GE(size.x, c.minDepth - 1e-4f);
        // Centred on the play plane (a rifle carried on one side shifts a figure a little).
        EXPECT_NEAR(lo.x + hi.x, 0, 0.02f);
        // For the others the height of the base is left unchecked, so false does not mean that the
        // model must float.
        if (c.standsOnGround) {
            EXPECT_NEAR(lo.y, 0, 1e-4f);
        }
    }
}

TEST(ModelSizes, AircraftNosesPointForward) {
    // The propeller spinner (or the glazed nose) is the frontmost point, on the body's axis.
    for (const char* name : {"Kestrel", "Hornet", "Sovereign", "Goose", "Wasp"}) {
        SCOPED_TRACE(name);
        const Model m = meshgen::BuildModel(name);
        const float front = m.Max().z;
        // Max and min are opposite numbers only if the length is centred on z = 0.
        EXPECT_NEAR(front, -m.Min().z, 1e-4f); // nose and tail post at ±length/2
        // One vertex is enough: it has to lie within 1e-4 of the front and within 0.06 of the
        // middle in x. A wing tip reaching furthest forward would be too far to the side. Height
        // is not looked at.
        bool onAxis = false;
        for (const Vec3& p : m.vertices)
            if (p.z > front - 1e-4f && std::abs(p.x) < 0.06f) onAxis = true;
        EXPECT_TRUE(onAxis);
    }
}

// True if at least one vertex has the colour. The wanted value goes through Hex to get the same
// form as the model's colours, and alpha is ignored, so a translucent surface matches as well.
bool HasColour(const Model& m, unsigned rgb) {
    const meshgen::Rgba want = meshgen::Hex(rgb);
    return std::any_of(m.colors.begin(), m.colors.end(), [&](const meshgen::Rgba& c) {
        return std::abs(c.r - want.r) < 1e-3f && std::abs(c.g - want.g) < 1e-3f &&
               std::abs(c.b - want.b) < 1e-3f;
    });
}

// Liveries: each model carries its colours.
TEST(ModelColours, FollowTheLiveries) {
    // The rows list colours that must be present, not the full palette; other colours in a model
    // do not fail the test.
    const std::pair<const char*, std::vector<unsigned>> cases[] = {
        {"Kestrel", {0x6B7A3A, 0xE8DDB5}},
        {"Magpie", {0x1E1C1A, 0xF2F0EA}},
        {"Bulldog", {0x8E3B2A}},
        {"Hornet", {0xE0B531, 0x1E1C1A}},
        {"Osprey", {0x3F6E8C}},
        {"Sovereign", {0xC9CCD1, 0x5B3A7A, 0xD4AF37}},
        {"Wasp", {0x8A8D90, 0xE0B531}},
        {"Hawk", {0x4A4C4F, 0xB8322A}},
        {"Marshal", {0x1E1C1A, 0x9E1B32}},
        {"Goose", {0x6F7B6A, 0xA9C8D0}},
        {"Wingman", {0x6B7A3A, 0xF2F0EA}},
        {"Dreadnought", {0xC0C4C8, 0xB8322A}},
        {"Drum", {0xB8322A}},
        {"Crate", {0x3E6B3A, 0xF2F0EA}},
    };
    for (const auto& [name, colours] : cases) {
        SCOPED_TRACE(name);
        const Model m = meshgen::BuildModel(name);
        for (unsigned rgb : colours)
            EXPECT_TRUE(HasColour(m, rgb)) << std::hex << rgb;
    }
    // The white tail band is what tells the wingman from the player's Kestrel; the Leviathan
    // has no red stripes.
    EXPECT_FALSE(HasColour(meshgen::BuildModel("Kestrel"), 0xF2F0EA));
    // The positive checks above cannot notice an extra colour, so these two absences are tested on
    // their own.
    EXPECT_FALSE(HasColour(meshgen::BuildModel("Airship"), 0xB8322A));
}

// The builder orients a loft by its volume, whichever way its rings run and whichever way it is
// lofted.
TEST(MeshBuilder, LoftsFaceOutwardWhateverTheRingOrder) {
    // All four combinations must give the same outward faces, because callers are free to choose
    // either order.
    for (bool reverseRing : {false, true})
        for (bool reverseLoft : {false, true}) {
            SCOPED_TRACE(testing::Message() << reverseRing << reverseLoft);
            // The two rings sit on either side of the origin and differ in size, so the solid
            // tapers and the origin lies inside it.
            meshgen::Ring a = meshgen::RectZ(Vec3(0, 0, -1), 1, 1);
            meshgen::Ring b = meshgen::RectZ(Vec3(0, 0, 1), 0.5f, 0.5f);
            // Both rings are turned together, which keeps their corners paired. Turning one alone
            // would twist the sides.
            if (reverseRing) {
                std::reverse(a.begin(), a.end());
                std::reverse(b.begin(), b.end());
            }
            meshgen::Builder builder;
            if (reverseLoft)
                builder.Loft({b, a}, meshgen::Hex(0xFFFFFF));
            else
                builder.Loft({a, b}, meshgen::Hex(0xFFFFFF));
            const Model m = builder.Take();
            // Four sides and two caps, each of two triangles, make 12. It also fixes the range of
            // the loop below.
            ASSERT_EQ(m.triangles.size(), 12u * 3);
            for (int t = 0; t < 12; ++t) {
                const Vec3 mid = (Corner(m, t, 0) + Corner(m, t, 1) + Corner(m, t, 2)) / 3.0f;
                // The origin is inside the solid, so the midpoint itself serves as the outward
                // direction.
                EXPECT_GT(glm::dot(Normal(m, t), mid), 0) << "triangle " << t;
            }
        }
}

// Seen by the side camera (screen right = +z, screen up = +y), the faces turned toward it run
// clockwise on screen, and the faces turned away counter-clockwise.
TEST(MeshBuilder, FacesTowardTheSideCameraRunClockwiseOnScreen) {
    meshgen::Builder builder;
    // The box reaches x = ±0.5 and the quad is a sheet at x = 0, between the box's near and far
    // faces.
    builder.Box(Vec3(0), Vec3(0.5f, 0.3f, 0.8f), meshgen::Hex(0xFFFFFF));
    builder.SideQuad(0, -1, 1, -0.1f, 0.1f, meshgen::Hex(0xFFFFFF));
    const Model m = builder.Take();
    int toward = 0, away = 0;
    for (size_t t = 0; t < m.triangles.size() / 3; ++t) {
        const Vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c = Corner(m, t, 2);
        // All three corners must be at the same end in x, which picks out the near and far faces.
        // Triangles on the other four sides have corners at both ends, are seen edge-on and are
        // left out.
        const bool facesCamera = a.x > 0.49f && b.x > 0.49f && c.x > 0.49f;
        const bool facesBack = a.x < -0.49f && b.x < -0.49f && c.x < -0.49f;
        // The exact comparison with zero is enough, as the sheet is placed at 0 and box corners
        // are half a unit away.
        const bool sheet = a.x == 0 && b.x == 0 && c.x == 0;
        // Signed area on screen; negative is clockwise.
        const float area = (b.z - a.z) * (c.y - a.y) - (b.y - a.y) * (c.z - a.z);
        if (facesCamera || sheet) {
            EXPECT_LT(area, 0) << "triangle " << t;
            ++toward;
        } else if (facesBack) {
            EXPECT_GT(area, 0) << "triangle " << t;
            ++away;
        }
    }
    // Two triangles of the near face and two of the sheet, then two of the far face. Without the
    // counts, the loop would pass even if no triangle had been recognised.
    EXPECT_EQ(toward, 4);
    EXPECT_EQ(away, 2);
}

TEST(MeshGenFiles, WritesEachModelAsAMeshFile) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("skyreel_meshgen_" + std::to_string(::getpid()));
    const Model m = meshgen::BuildModel("Bomb");
    meshgen::WriteModel(m, dir, "Bomb");
    // WriteModel is given a bare name, and the file is expected under it with .mesh added.
    std::ifstream in(dir / "Bomb.mesh");
    ASSERT_TRUE(in);
    const nlohmann::json j = nlohmann::json::parse(in);
    std::string error;
    auto mesh = engine::MeshFromJson(j, error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->triangles().size(), m.triangles.size());
    // The triangle count alone would not notice changed coordinates; the front end of the bounds
    // shows that positions survive the trip through the file.
    EXPECT_NEAR(mesh->bounds().max.z, m.Max().z, 1e-4f);
    // An unknown name has to throw, not return an empty model, which the table tests would report
    // only as a wrong size or a missing colour.
    EXPECT_THROW(meshgen::BuildModel("NoSuchModel"), std::invalid_argument);
    std::filesystem::remove_all(dir);
}

} // namespace
