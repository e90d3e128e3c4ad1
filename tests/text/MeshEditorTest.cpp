// Quad meshes and their editors: layouts, nine-slice lines, texture windows, cuts and alpha.
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"
#include "text/MeshBuilder.h"
#include "text/MutablePlaneEditor.h"
#include "text/PlaneBorderEditor.h"
#include "text/PlaneEditor.h"
#include "text/PlaneNineEditor.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

class MeshEditorTest : public RuntimeFixture {
protected:
    // An object with a mesh holder and an editor; the editor's OnEnable builds the mesh.
    template <class E>
    E* Make(std::function<void(E&)> configure = {}) {
        GameObject* o = rt.CreateObject("Picture");
        // While the object is inactive, adding components does not enable them, so configure can
        // fill the source fields first. Activating the object afterwards runs the build once, with
        // those values already in place.
        o->SetActive(false);
        o->AddComponent<MeshFilter>();
        E* e = o->AddComponent<E>();
        if (configure) configure(*e);
        o->SetActive(true);
        return e;
    }
    // Needs a holder that already has a mesh. The reference is only borrowed from the holder, so
    // fetch it again after anything that may replace the mesh.
    static const Mesh& MeshOf(MeshEditor& e) { return *e.meshFilter()->sharedMesh(); }
    // x of columns c0..c3 and y of rows r0..r3, read off the grid points.
    static std::array<float, 4> Columns(const Mesh& m) {
        std::array<float, 4> out{};
        // Reads along row 1 only, relying on the four points of a column sharing one x. Rows does
        // the same for y along column 2.
        for (int c = 0; c < 4; ++c)
            out[c] = m.vertices()[MeshBuilder::GridIndex(c, 1)].x;
        return out;
    }
    static std::array<float, 4> Rows(const Mesh& m) {
        std::array<float, 4> out{};
        for (int r = 0; r < 4; ++r)
            out[r] = m.vertices()[MeshBuilder::GridIndex(2, r)].y;
        return out;
    }
};

void ExpectLines(const std::array<float, 4>& got, std::array<float, 4> want) {
    // Uses non-fatal checks so that one run reports every line that is off, each with its index.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], kEps) << "line " << i;
}

TEST(MeshBuilderTest, PlaneCornersTexCoordsAndWinding) {
    auto m = MeshBuilder::CreatePlane(Vec2(10, 4), 0.1f, 0.2f, 0.9f, 0.8f);
    ASSERT_EQ(m->vertices().size(), 4u);
    // Corners run bottom-left, top-left, top-right, bottom-right around a centre at the origin, so
    // 10 × 4 gives ±5 and ±2. The texture arguments are left, bottom, right, top, which puts the
    // first pair on corner 0 and the second on corner 2.
    EXPECT_EQ(m->vertices()[0], Vec3(-5, -2, 0));
    EXPECT_EQ(m->vertices()[1], Vec3(-5, 2, 0));
    EXPECT_EQ(m->vertices()[2], Vec3(5, 2, 0));
    EXPECT_EQ(m->vertices()[3], Vec3(5, -2, 0));
    EXPECT_EQ(m->uv()[0], Vec2(0.1f, 0.2f));
    EXPECT_EQ(m->uv()[2], Vec2(0.9f, 0.8f));
    EXPECT_EQ(m->colors(), std::vector<Color>(4, Color(1, 1, 1, 1)));
    // The two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // Clockwise for a viewer looking along +z: the face normal points back at the viewer.
    EXPECT_NEAR(m->normals()[0].z, -1, kEps);
}

TEST(MeshBuilderTest, NineSliceCellsInRowOrderAndBorderWithoutCentre) {
    auto nine = MeshBuilder::CreatePlaneNine();
    auto border = MeshBuilder::CreatePlaneBorder();
    EXPECT_EQ(nine->vertices().size(), 16u);
    EXPECT_TRUE(nine->colors().empty());
    // Nine cells of two triangles make 9 × 6 = 54 indices, and leaving out the centre makes 8 × 6
    // = 48. These checks are fatal because the slices below read up to index 30.
    ASSERT_EQ(nine->triangles().size(), 54u);
    ASSERT_EQ(border->triangles().size(), 48u);
    // Cell 6 (top-left: 0, 1, 2, 3) comes first; the centre (10, 3, 5, 12) is the fifth cell.
    EXPECT_EQ(std::vector<int>(nine->triangles().begin(), nine->triangles().begin() + 6),
              (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // The fifth cell starts after four cells of six indices, at 4 × 6 = 24.
    EXPECT_EQ(std::vector<int>(nine->triangles().begin() + 24, nine->triangles().begin() + 30),
              (std::vector<int>{10, 3, 5, 5, 12, 10}));
    // Steps by whole cells, so a match on the centre's indices cannot straddle two neighbouring
    // cells.
    for (size_t i = 0; i < border->triangles().size(); i += 6) {
        std::vector<int> cell(border->triangles().begin() + i, border->triangles().begin() + i + 6);
        EXPECT_NE(cell, (std::vector<int>{10, 3, 5, 5, 12, 10})) << "a centre cell at " << i;
    }
    // Placeholder lines.
    auto v = nine->vertices();
    EXPECT_NEAR(v[MeshBuilder::GridIndex(0, 0)].x, -0.3f, kEps);
    EXPECT_NEAR(v[MeshBuilder::GridIndex(3, 3)].y, 0.3f, kEps);
}

TEST_F(MeshEditorTest, PlaneEditorWindowMapsTopHalf) {
    auto* e = Make<PlaneEditor>([](PlaneEditor& p) { p.uvSource = UVRect{0, 0, 1, 0.5f}; });
    const Mesh& m = MeshOf(*e);
    // The window's y counts down from the top of the texture while v counts up. With y = 0 and
    // height 0.5, the top edge is 1 - 0 = 1 and the bottom edge is 1 - 0 - 0.5 = 0.5.
    EXPECT_NEAR(m.uv()[1].y, 1.0f, kEps); // top-left
    EXPECT_NEAR(m.uv()[2].y, 1.0f, kEps);
    EXPECT_NEAR(m.uv()[0].y, 0.5f, kEps); // bottom-left
    EXPECT_NEAR(m.uv()[3].y, 0.5f, kEps);
    EXPECT_EQ(m.vertices()[2], Vec3(32, 32, 0)); // default 64 × 64
}

TEST_F(MeshEditorTest, PlaneEditorResizeMovesCornersAndBounds) {
    auto* e = Make<PlaneEditor>();
    e->setSize(Vec2(200, 50));
    const Mesh& m = MeshOf(*e);
    // The plane stays centred when resized: 200 × 50 puts the corners at ±100 and ±25. The bounds
    // have to follow the vertices, or they would still describe the old size.
    EXPECT_EQ(m.vertices()[0], Vec3(-100, -25, 0));
    EXPECT_EQ(m.bounds().max, Vec3(100, 25, 0));
    EXPECT_EQ(e->size(), Vec2(200, 50));
}

TEST_F(MeshEditorTest, UpdatesOnAMeshOfAnotherShapeOnlyStoreTheValue) {
    auto* e = Make<PlaneEditor>();
    // A grid of 16 points where a plane editor works on 4 corners. Writing plane corners into it
    // would spoil the grid, so the setters must leave its vertices alone and still remember the
    // new size and window.
    auto foreign = MeshBuilder::CreatePlaneNine();
    auto before = foreign->vertices();
    e->setSharedMesh(foreign);
    e->setSize(Vec2(10, 10));
    e->setUV(UVRect{0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(foreign->vertices(), before);
    EXPECT_EQ(e->size(), Vec2(10, 10));
    EXPECT_EQ(e->uv(), (UVRect{0.5f, 0.5f, 0.5f, 0.5f}));
}

// One size and border with the lines they should give: columns from left to right, rows from
// bottom to top.
struct NineCase {
    Vec2 size, border;
    std::array<float, 4> columns, rows;
};

TEST_F(MeshEditorTest, NineSliceLinesAfterRebuild) {
    // The inner lines lie one border inside the outer ones. For 100 × 40 with border 16, the
    // columns are -50, -50 + 16 = -34, 34, 50 and the rows -20, -4, 4, 20. With border 0 the inner
    // lines fall on the outer ones.
    const NineCase cases[] = {
        {{64, 64}, {16, 16}, {-32, -16, 16, 32}, {-32, -16, 16, 32}},
        {{100, 40}, {16, 16}, {-50, -34, 34, 50}, {-20, -4, 4, 20}},
        // Narrower than two borders: UpdateSize collapses the inside to -16, 0, 0, 16, then
        // UpdateBorder clamps the border to 10 and moves the inner lines in from the outer ones.
        {{20, 64}, {16, 16}, {-16, -6, 6, 16}, {-32, -16, 16, 32}},
        {{30, 30}, {0, 0}, {-15, -15, 15, 15}, {-15, -15, 15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size.x << " x " << c.size.y);
        // Every case gets its own object and sets only the source fields, so the lines come from
        // the build on enabling and not from a later setter.
        auto* e = Make<PlaneNineEditor>([&](PlaneNineEditor& p) {
            p.sizeSource = c.size;
            p.borderSource = c.border;
        });
        ExpectLines(Columns(MeshOf(*e)), c.columns);
        ExpectLines(Rows(MeshOf(*e)), c.rows);
    }
}

TEST_F(MeshEditorTest, NineSliceTextureIsCutInThirdsWhateverTheBorder) {
    auto* e = Make<PlaneBorderEditor>([](PlaneBorderEditor& p) {
        p.sizeSource = Vec2(300, 90);
        p.borderSource = Vec2(5, 40);
        p.uvSource = UVRect{0.25f, 0.5f, 0.75f, 0.3f};
    });
    const Mesh& m = MeshOf(*e);
    EXPECT_EQ(m.triangles().size(), 48u);
    // The columns split the window's width evenly: 0.25 + 0.75 × c / 3. The border of 5 × 40 plays
    // no part in it.
    const float us[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    // The window starts 0.5 below the texture's top and is 0.3 high, so v runs from 1 - 0.5 - 0.3
    // = 0.2 up to 0.5 in steps of 0.1.
    const float vs[4] = {0.2f, 0.3f, 0.4f, 0.5f}; // r0 (bottom) .. r3 (top)
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            Vec2 uv = m.uv()[MeshBuilder::GridIndex(c, r)];
            EXPECT_NEAR(uv.x, us[c], kEps) << c << "," << r;
            EXPECT_NEAR(uv.y, vs[r], kEps) << c << "," << r;
        }
}

TEST_F(MeshEditorTest, BorderChangeKeepsOuterLines) {
    auto* e = Make<PlaneNineEditor>([](PlaneNineEditor& p) { p.sizeSource = Vec2(100, 40); });
    e->setBorder(Vec2(30, 4));
    // Only the inner lines move: -50 + 30 = -20 across and -20 + 4 = -16 up.
    ExpectLines(Columns(MeshOf(*e)), {-50, -20, 20, 50});
    ExpectLines(Rows(MeshOf(*e)), {-20, -16, 16, 20});
    e->setBorder(Vec2(80, -3)); // clamped to half the size and to 0
    // A border of 80 is limited to 100 / 2 = 50, so both inner columns meet at 0 without crossing.
    // The negative one becomes 0, which lays the inner rows on the outer ones.
    ExpectLines(Columns(MeshOf(*e)), {-50, 0, 0, 50});
    ExpectLines(Rows(MeshOf(*e)), {-20, -20, 20, 20});
}

// What Cut should leave on the mesh: the x of the right edge, and the window's left and right u.
struct CutCase {
    MutablePlaneEditor::UVAnchor anchor;
    float ratio;
    float right, u0, u1;
};

TEST_F(MeshEditorTest, CutGrowsRightFromTheOriginAndMovesTheWindowByAnchor) {
    using A = MutablePlaneEditor::UVAnchor;
    // A quarter of the width 200 is 50. The left anchor keeps the first quarter of the texture, 0
    // to 0.25, and the right anchor the last, 0.75 to 1. Ratio 0 folds the plane to zero width,
    // and ratio 1 shows all of it.
    const CutCase cases[] = {
        {A::Left, 0.25f, 50, 0, 0.25f},
        {A::Right, 0.25f, 50, 0.75f, 1},
        {A::Left, 0, 0, 0, 0},
        {A::Left, 1, 200, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " anchor " << int(c.anchor));
        auto* e = Make<MutablePlaneEditor>([&](MutablePlaneEditor& p) {
            p.sizeSource = Vec2(200, 20);
            p.uvAnchor = c.anchor;
        });
        e->Cut(c.ratio);
        const Mesh& m = MeshOf(*e);
        // The left edge sits at 0 and not at -100. Only the horizontal placement changes: the top
        // is still half the height, 20 / 2 = 10.
        EXPECT_NEAR(m.vertices()[0].x, 0, kEps);
        EXPECT_NEAR(m.vertices()[2].x, c.right, kEps);
        EXPECT_NEAR(m.vertices()[2].y, 10, kEps);
        EXPECT_NEAR(m.uv()[0].x, c.u0, kEps);
        EXPECT_NEAR(m.uv()[2].x, c.u1, kEps);
        // Cut changes the mesh alone. The stored size and window stay whole, so a later cut still
        // has the full values to start from.
        EXPECT_EQ(e->size(), Vec2(200, 20));
        EXPECT_EQ(e->uv(), UVRect{});
    }
}

TEST_F(MeshEditorTest, AlphaWritesVertexColoursOnlyOnChange) {
    auto* e = Make<PlaneEditor>();
    // Comparing versions catches a needless write that the colours would hide, because rewriting
    // equal values leaves them looking the same.
    auto version = MeshOf(*e).version();
    e->setAlpha(1); // equal: nothing
    EXPECT_EQ(MeshOf(*e).version(), version);
    e->setAlpha(0.5f);
    for (const Color& c : MeshOf(*e).colors())
        EXPECT_EQ(c, Color(1, 1, 1, 0.5f));
    // A nine-slice mesh has no colours: the value is only stored.
    auto* n = Make<PlaneNineEditor>();
    n->setAlpha(0.2f);
    EXPECT_TRUE(MeshOf(*n).colors().empty());
    EXPECT_FLOAT_EQ(n->alpha(), 0.2f);
}

TEST_F(MeshEditorTest, EnablingAgainBuildsAFreshMeshFromStoredValues) {
    auto* e = Make<PlaneEditor>();
    e->setAlpha(0.5f);
    // Holding the first mesh keeps it alive, so the rebuilt one cannot be given the same address
    // and the inequality below means something.
    auto first = e->meshFilter()->sharedMesh();
    e->setEnabled(false);
    EXPECT_EQ(e->meshFilter()->sharedMesh(), first); // disabling keeps it
    e->setEnabled(true);
    auto second = e->meshFilter()->sharedMesh();
    EXPECT_NE(second, first);
    // The new mesh gets the stored alpha of 0.5 and does not fall back to opaque.
    EXPECT_EQ(second->colors()[0].a, 0.5f);
}

TEST_F(MeshEditorTest, SharedMeshBuildsWhenTheHolderIsEmpty) {
    auto* e = Make<PlaneEditor>();
    // With the holder emptied after the build, asking the editor for its mesh has to build one
    // again and not return null.
    e->meshFilter()->setSharedMesh(nullptr);
    auto m = e->sharedMesh();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->vertices().size(), 4u);
}

} // namespace
