// Cameras, culling and draw order on the null render device (no GPU): what is drawn, in
// which order, with which winding; screen and world conversions; the world-space renderers.

#include "engine/render/RenderWorld.h"

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs small scenes a frame at a time on a device that records draws, and checks what was drawn,
// in which order and with which state. A typical test makes a camera and a few quads with the
// fixture's helpers, calls Frame, then reads the recorded draws or asks a renderer whether it was
// visible. Draws are matched to renderers by the address of their material, which is why the quad
// helper gives each quad a material of its own. Mesh geometry, camera conversions, lines, trails
// and particles are checked as well, some of them without a frame.
std::shared_ptr<Mesh> QuadMesh(float w = 1, float h = 1) {
    auto m = std::make_shared<Mesh>();
    // Corners run bottom left, top left, top right, bottom right around the origin in the z = 0
    // plane, for w = h = 1 from -0.5 to 0.5. That is clockwise for a viewer at -z looking along
    // +z.
    m->SetVertices(
        {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    // Both triangles share the diagonal from 0 to 2 and turn the same way, so the quad has one
    // front side.
    m->SetTriangles({0, 1, 2, 2, 3, 0});
    return m;
}

// Makes a new material on each call. Drawn() finds a renderer by its material's address, so two
// quads sharing one would both be listed for a single draw.
std::shared_ptr<Material> Mat(bool transparent) {
    auto m = std::make_shared<Material>();
    m->blend = transparent ? BlendMode::Transparent : BlendMode::Opaque;
    return m;
}

class RenderWorldTest : public RuntimeFixture {
protected:
    // Sixty frames make a second; the trail and particle tests count time in frames.
    RenderWorldTest() { frameLength = 1.0 / 60; }
    // The switch is global and the winding test ends with it on, so it is put back for later
    // tests.
    ~RenderWorldTest() override { Graphics::invertCulling = false; }

    // The size is half the visible height in world units. The clip planes are fixed here because
    // the backdrop test places a quad beyond the far one.
    Camera* MakeCamera(const char* name, Vec3 pos, Vec3 euler, float size = 5) {
        GameObject* o = GameObject::Create(name);
        o->transform().setPosition(pos);
        o->transform().setEulerAngles(euler);
        Camera* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        c->nearClipPlane = 0.1f;
        c->farClipPlane = 100;
        return c;
    }
    // The side camera: looks along -x from x = 10, screen right = world +z.
    Camera* SideCamera(float z = 0) { return MakeCamera("Side", {10, 0, z}, {0, 270, 0}); }
    // The default mesh argument is evaluated at each call, so quads share a mesh only when a test
    // passes one in. The position is set after the parent, so it has the last word on where the
    // quad is.
    MeshRenderer* Quad(const char* name, Vec3 pos, bool transparent = false,
                       Transform* parent = nullptr, std::shared_ptr<Mesh> mesh = QuadMesh()) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->transform().SetParent(parent, false);
        o->transform().setPosition(pos);
        o->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
        auto* r = o->AddComponent<MeshRenderer>();
        r->setSharedMaterial(Mat(transparent));
        return r;
    }
    // Walks the draws in recorded order and adds the name of the renderer that holds each draw's
    // material. The device's list is that of the last rendering, so call Frame first.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (auto& d : platform.nullRenderer().draws)
            for (Renderer* r : rt.Service<RenderWorld>().renderers())
                if (r->sharedMaterial().get() == d.material) names.push_back(r->name());
        return names;
    }
};

TEST_F(RenderWorldTest, CullingByViewBoxTouchingIncluded) {
    SideCamera(); // a·s = 1.775 · 5 = 8.875
    struct Case {
        const char* name;
        float zFrom, zTo;
        bool visible;
    } cases[] = {
        {"spans 8..10", 8, 10, true},
        {"spans 9..10", 9, 10, false},
        {"spans -10..-8.875 (touching)", -10, -8.875f, true},
        {"spans -10..-8.9", -10, -8.9f, false},
    };
    // The camera at z = 0 sees z from -8.875 to 8.875: 8..10 reaches in by 0.875, while 9..10
    // starts outside. The touching case has its centre at -9.4375 and a half length of 0.5625,
    // both exact in binary, so its edge lands on -8.875 without rounding.
    std::vector<MeshRenderer*> rs;
    for (const Case& c : cases)
        rs.push_back(Quad(c.name, {0, 0, (c.zFrom + c.zTo) / 2}, false, nullptr, [&] {
            // The quad is rebuilt in the y-z plane, since the one from QuadMesh has no extent
            // along z. Four vertices replace four, so the triangle indices stay valid.
            auto m = QuadMesh(1, 1);
            float h = (c.zTo - c.zFrom) / 2;
            m->SetVertices({{0, -1, -h}, {0, 1, -h}, {0, 1, h}, {0, -1, h}});
            return m;
        }()));
    Frame();
    for (size_t i = 0; i < rs.size(); ++i)
        EXPECT_EQ(rs[i]->isVisible(), cases[i].visible) << cases[i].name;
}

TEST_F(RenderWorldTest, EachDrawCarriesTheFilmToneOfItsCamera) {
    Camera* side = SideCamera();
    side->filmTone = 0.4f;
    // Mask 1 is layer 0 alone, where a new quad starts, and 1 << 8 below is layer 8 alone. Each
    // quad is therefore drawn by exactly one camera, which gives the two draws expected.
    side->cullingMask = 1;
    Camera* ui = MakeCamera("UI", {0, 0, -10}, {0, 0, 0});
    ui->cullingMask = 1 << 8;
    // A higher depth draws later, which makes draws[1] the label's.
    ui->depth = 1;
    Quad("World", {0, 0, 0});
    MeshRenderer* label = Quad("Label", {0, 0, 0});
    label->gameObject().setLayer(8);
    Frame();
    const auto& draws = platform.nullRenderer().draws;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].tone, 0.4f); // the side camera's, drawn first
    EXPECT_FLOAT_EQ(draws[1].tone, 0);    // the UI's camera leaves its own untoned
}

TEST_F(RenderWorldTest, LayerMaskAndDisabledRenderers) {
    Camera* cam = SideCamera();
    cam->cullingMask = ~(1 << 8);
    // The quads lie at z 0 to 3, well inside the 8.875 seen to each side, so only the layer, the
    // component switch or the object switch can hide one.
    MeshRenderer* shown = Quad("Shown", {0, 0, 0});
    MeshRenderer* ui = Quad("UI", {0, 0, 1});
    ui->gameObject().setLayer(8);
    MeshRenderer* off = Quad("Off", {0, 0, 2});
    off->setEnabled(false);
    MeshRenderer* inactive = Quad("Inactive", {0, 0, 3});
    inactive->gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(ui->isVisible());
    EXPECT_FALSE(off->isVisible());
    EXPECT_FALSE(inactive->isVisible());
    // Visibility is of the last rendering only.
    shown->gameObject().transform().setPosition(Vec3(0, 0, 50));
    Frame();
    EXPECT_FALSE(shown->isVisible());
}

TEST_F(RenderWorldTest, OpaqueFirstThenTransparentFarthestFirst) {
    SideCamera();
    // Along the side camera's forward (-x) a smaller x is farther.
    Quad("NearGlass", {2, 0, 0}, true);
    Quad("Wall", {0, 0, 1});
    Quad("FarGlass", {-3, 0, 0}, true);
    Quad("MidGlass", {0, 0, 0}, true);
    // Seen from x = 10 the distances are 8 for NearGlass, 10 for MidGlass and 13 for FarGlass.
    // They were created in another order than the expected one, so creation order alone cannot
    // pass.
    Frame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Wall", "FarGlass", "MidGlass", "NearGlass"}));
}

// Opaque draws go nearest first, so that hidden pixels fail the depth test before they are
// shaded, but only where no pixel can tell: two draws whose depth spans meet keep their order,
// since of two fragments at one depth the later one shows.
TEST_F(RenderWorldTest, OpaqueDrawsNearestFirstOnlyWhereTheirDepthsAreApart) {
    // Along the side camera's forward (-x) a smaller x is farther. Each draw spans x0..x1.
    struct Draw {
        const char* name;
        float x0, x1;
    };
    struct Case {
        const char* what;
        std::vector<Draw> draws; // in hierarchy order
        // In the chain, A (-4..-2) meets B (-3..0) and B meets C (-1..2). A and C are apart, and
        // by distance C would go before A, but C must follow B and B must follow A. D at 6 meets
        // nothing and goes first.
        std::vector<std::string> order;
    } cases[] = {
        {"apart: nearest first",
         {{"Far", -5, -5}, {"Mid", 0, 0}, {"Near", 5, 5}},
         {"Near", "Mid", "Far"}},
        {"a nearer draw that meets an earlier one's span waits for it",
         {{"Deep", -1, 0}, {"Across", -0.5f, 1}, {"Front", 3, 3}},
         {"Front", "Deep", "Across"}},
        {"one depth: hierarchy order", {{"First", 0, 0}, {"Second", 0, 0}}, {"First", "Second"}},
        {"the wait passes along a chain",
         {{"A", -4, -2}, {"B", -3, 0}, {"C", -1, 2}, {"D", 6, 6}},
         {"D", "A", "B", "C"}},
    };
    SideCamera();
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        for (const Draw& d : c.draws) {
            auto mesh = std::make_shared<Mesh>();
            // The quad tilts from x0 at its first and last corners to x1 at the other two, so its
            // box spans x0..x1 in depth. The object itself stays at the origin for each draw, so
            // only the mesh tells the depths apart.
            mesh->SetVertices({{d.x0, -1, -1}, {d.x1, 1, -1}, {d.x1, 1, 1}, {d.x0, -1, 1}});
            mesh->SetTriangles({0, 1, 2, 2, 3, 0});
            made.push_back(&Quad(d.name, {0, 0, 0}, false, nullptr, mesh)->gameObject());
        }
        Frame();
        EXPECT_EQ(Drawn(), c.order) << c.what;
        // Removed at once and not at the end of a frame, so the next case starts with the camera
        // alone.
        for (GameObject* o : made)
            rt.DestroyImmediate(o);
    }
}

TEST_F(RenderWorldTest, EqualDistancesDrawInHierarchyOrderSoAChildIsOnTop) {
    MakeCamera("UICamera", {0, 0, -10}, {0, 0, 0});
    struct Case {
        float labelZ;
        std::vector<std::string> order;
    } cases[] = {
        {0.0f, {"Button", "Label"}},
        {-0.01f, {"Button", "Label"}},
        {0.01f, {"Label", "Button"}},
    };
    MeshRenderer* button = Quad("Button", {0, 0, 0}, true);
    // Label is a child of Button, so it comes after its parent and ends on top in a tie. From the
    // camera at z = -10 its distance is 10, then 9.99, then 10.01; only the last puts it behind
    // the button and so first in the order.
    MeshRenderer* label = Quad("Label", {0, 0, 0}, true, &button->transform());
    for (const Case& c : cases) {
        label->transform().setPosition(Vec3(0, 0, c.labelZ));
        Frame();
        EXPECT_EQ(Drawn(), c.order) << "label at z " << c.labelZ;
    }
}

TEST_F(RenderWorldTest, CamerasDrawByDepthThenCreationAndClearAsTheySay) {
    Camera* a = MakeCamera("A", {0, 0, -10}, {0, 0, 0});
    Camera* b = MakeCamera("B", {0, 0, -10}, {0, 0, 0});
    Camera* c = MakeCamera("C", {0, 0, -10}, {0, 0, 0});
    a->depth = 1;
    b->depth = 0;
    c->depth = 0;
    c->clearFlags = CameraClearFlags::Nothing;
    // b and c tie at depth 0 and keep the order they were created in; a was created first, but its
    // depth of 1 puts it last.
    auto sorted = rt.Service<RenderWorld>().SortedCameras();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], b);
    EXPECT_EQ(sorted[1], c);
    EXPECT_EQ(sorted[2], a);
    Frame();
    EXPECT_EQ(platform.nullRenderer().clears, 2) << "the camera that clears nothing does not";
}

// A behaviour on a camera's object hears the camera's callbacks in order.
class CameraListener : public Behaviour {
    SKY_COMPONENT(CameraListener, Behaviour)
    std::vector<std::string>* log = nullptr;
    // Set this and the log before the first Frame: the callbacks use both as they are.
    NullRenderDevice* device = nullptr;
    // Each entry notes how many draws the device had recorded by then, which places the callback
    // before or after the camera's own drawing.
    void OnPreCull() override { log->push_back("cull@" + std::to_string(device->draws.size())); }
    void OnPreRender() override { log->push_back("pre@" + std::to_string(device->draws.size())); }
    void OnPostRender() override { log->push_back("post@" + std::to_string(device->draws.size())); }
};
SKY_REFLECT(CameraListener) {}

TEST_F(RenderWorldTest, CameraCallbacksWrapTheCameraDrawing) {
    Camera* cam = SideCamera();
    std::vector<std::string> log;
    auto* l = cam->gameObject().AddComponent<CameraListener>();
    l->log = &log;
    l->device = &platform.nullRenderer();
    Quad("Q", {0, 0, 0});
    Frame();
    // One quad makes one draw, so the count is still 0 in the first two callbacks and 1 in the
    // last.
    EXPECT_EQ(log, (std::vector<std::string>{"cull@0", "pre@0", "post@1"}));
}

TEST_F(RenderWorldTest, NegativeScaleAndTheInvertSwitchFlipTheWinding) {
    SideCamera();
    MeshRenderer* q = Quad("Q", {0, 0, 0});
    struct Case {
        Vec3 scale;
        bool invert;
        // A mirrored scale and the switch each flip the winding, so the two together cancel out:
        // the flag is true when exactly one is in force. The quad lies at z = 0, so scaling z by
        // -1 moves none of its corners.
        bool ccw;
    } cases[] = {
        {{1, 1, 1}, false, false},
        {{1, 1, -1}, false, true},
        {{1, 1, 1}, true, true},
        {{1, 1, -1}, true, false}, // a mirrored object under a mirrored camera
    };
    for (const Case& c : cases) {
        q->transform().setLocalScale(c.scale);
        Graphics::invertCulling = c.invert;
        Frame();
        ASSERT_EQ(platform.nullRenderer().draws.size(), 1u);
        EXPECT_EQ(platform.nullRenderer().draws[0].frontFacesCounterClockwise, c.ccw);
    }
}

TEST_F(RenderWorldTest, ScreenToWorldOnAnUnrotatedCamera) {
    // Size 320 is half of the 640 pixel height, so a pixel is one world unit and the screen centre
    // (568, 320) is the world origin. Pixel (44, 0) gives 44 - 568 = -524 and 0 - 320 = -320.
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0}, 320);
    struct Case {
        Vec2 pixel;
        Vec3 world;
    } cases[] = {
        {{568, 320}, {0, 0, 0}},
        {{1136, 640}, {568, 320, 0}},
        {{44, 0}, {-524, -320, 0}},
        {{1092, 640}, {524, 320, 0}},
    };
    for (const Case& c : cases) {
        // The third value is the distance in front of the camera; 0 gives the camera's own plane,
        // here z = 0.
        Vec3 w = cam->ScreenToWorldPoint(Vec3(c.pixel, 0));
        EXPECT_NEAR(w.x, c.world.x, 1e-2f);
        EXPECT_NEAR(w.y, c.world.y, 1e-2f);
        EXPECT_NEAR(w.z, 0.0f, 1e-3f);
        Vec3 back = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
    }
    Ray r = cam->ScreenPointToRay(Vec2(1136, 640));
    EXPECT_NEAR(r.origin.x, 568, 1e-2f);
    // The ray starts on the near plane, z = 0.1, and in an orthographic view it runs straight
    // along the camera's forward.
    EXPECT_NEAR(r.origin.z, cam->nearClipPlane, 1e-3f);
    EXPECT_NEAR(r.direction.z, 1.0f, 1e-5f);
}

TEST_F(RenderWorldTest, MirroredProjectionMovesAPointToTheOtherSide) {
    Screen::Configure(1000, 500, 96);
    Camera* cam = MakeCamera("Side", {10, 0, 50}, {0, 270, 0}, 5);
    // 1000 × 500 pixels show 20 × 10 units, so a unit is 50 pixels. The point at z = 55 is 5 units
    // right of the camera's centre at z = 50: 500 + 5 · 50 = 750, and mirrored 500 - 250 = 250.
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec3(0, 0, 55)).x, 750.0f, 1e-2f);
    cam->setProjectionMatrix(cam->MirroredProjectionMatrix());
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec3(0, 0, 55)).x, 250.0f, 1e-2f);
    // Screen to world follows the mirror too.
    EXPECT_NEAR(cam->ScreenToWorldPoint(Vec3(250, 250, 10)).z, 55.0f, 1e-3f);
    cam->ResetProjectionMatrix();
    EXPECT_NEAR(cam->WorldToScreenPoint(Vec3(0, 0, 55)).x, 750.0f, 1e-2f);
    // Back to 1136 × 640, the size the other tests compute with (aspect 1.775).
    Screen::Configure(1136, 640, 96);
}

TEST_F(RenderWorldTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created before the tagged ones, to show that being first is not enough without the tag.
    Camera* untagged = SideCamera();
    Camera* first = SideCamera();
    first->gameObject().setTag(Camera::MAIN_TAG);
    Camera* second = SideCamera();
    second->gameObject().setTag(Camera::MAIN_TAG);
    EXPECT_EQ(Camera::main(), first);
    // Switching the component off is enough to pass the role on, though the object keeps its tag.
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    (void)untagged;
}

TEST(MeshTest, TrianglesMustIndexAssignedVerticesAndBoundsFollow) {
    Mesh m;
    EXPECT_FALSE(m.SetTriangles({0, 1, 2})) << "no vertices yet";
    m.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 2, 1}});
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2, so 3 is refused. The next list is refused because
    // its length is not a multiple of three.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_EQ(m.triangles().size(), 3u) << "a refused list leaves the old one";
    EXPECT_EQ(m.bounds().min, Vec3(0, 0, 0));
    EXPECT_EQ(m.bounds().max, Vec3(3, 2, 1));
    m.RecalculateNormals();
    // (b - a) x (c - a) = (2, 0, -6), normalised.
    EXPECT_NEAR(m.normals()[0].x, 0.3162f, 1e-3f);
    // The length of (2, 0, -6) is √40 ≈ 6.325, so x is 2 / 6.325 = 0.3162 and z is -6 / 6.325 =
    // -0.9487.
    EXPECT_NEAR(m.normals()[0].z, -0.9487f, 1e-3f);
    m.Clear();
    EXPECT_TRUE(m.vertices().empty());
    EXPECT_TRUE(m.bounds().empty());
}

TEST(MeshTest, ClockwiseQuadNormalFacesTheViewer) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2, 2, 3, 0});
    // (0, 1, 0) x (1, 1, 0) = (0, 0, -1), which points to a viewer at -z. Corners 0 and 2 belong
    // to both triangles and must still come out with unit length.
    m.RecalculateNormals();
    for (const Vec3& n : m.normals())
        EXPECT_NEAR(n.z, -1.0f, 1e-6f);
}

TEST_F(RenderWorldTest, NoColourClearUnderAnOpaqueBackdropThatFillsTheView) {
    // The side camera sees 17.75 × 10 around (0, 0); a backdrop 30 × 14 far behind it fills
    // that. Any gap, blend, culled face or clipping brings the colour clear back.
    struct Case {
        const char* name;
        float width, height, x;
        bool transparent;
        CullMode cull;
        // Each row after the first changes one thing about the quad that fills the view: 17.7 is
        // under 17.75, 9.9 is under 10, and x = -95 is 105 away from the camera at x = 10, past
        // the far plane at 100.
        bool colourCleared;
    } cases[] = {
        {"fills the view", 30, 14, -50, false, CullMode::Off, false},
        {"a hair too narrow", 17.7f, 14, -50, false, CullMode::Off, true},
        {"too short", 30, 9.9f, -50, false, CullMode::Off, true},
        {"transparent", 30, 14, -50, true, CullMode::Off, true},
        {"back faces culled", 30, 14, -50, false, CullMode::Back, true},
        {"past the far plane", 30, 14, -95, false, CullMode::Off, true},
    };
    SideCamera()->clearFlags = CameraClearFlags::Color;
    auto mesh = std::make_shared<Mesh>();
    MeshRenderer* sky = Quad("Sky", {0, 0, 0}, false, nullptr, mesh);
    sky->transform().setEulerAngles({0, 270, 0}); // facing the side camera
    for (const Case& k : cases) {
        // Two bands, as the sky's gradient is made.
        const float w = k.width / 2, h = k.height / 2;
        mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, 0, 0}, {w, 0, 0}});
        // Vertices 4 and 5 halve the left and right edges. The first six indices are the upper
        // band and the last six the lower, and the two meet along 4-5. The vertices go in first
        // because indices are checked against them.
        mesh->SetTriangles({4, 1, 2, 2, 5, 4, 0, 4, 5, 5, 3, 0});
        sky->transform().setPosition({k.x, 0, 0});
        // The shared material is edited in place, so one renderer serves all the cases.
        sky->sharedMaterial()->blend = k.transparent ? BlendMode::Transparent : BlendMode::Opaque;
        sky->sharedMaterial()->cull = k.cull;
        Frame();
        // The two counters differ: a clear of the depth alone adds to clears but not to
        // colourClears.
        EXPECT_EQ(platform.nullRenderer().colourClears, k.colourCleared ? 1 : 0) << k.name;
        EXPECT_EQ(platform.nullRenderer().clears, 1) << k.name; // the depth is cleared anyway
    }
}

TEST(MeshTest, TilesRectangleOnlyWhenEveryPointIsCoveredOnce) {
    struct Case {
        const char* name;
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        // Adding up areas would not be enough: one half twice gives 3 + 3 = 6, the area of the 3 ×
        // 2 rectangle, with half of it bare. In the last case vertex 6 lies on the edge 4-5, which
        // the left side uses whole and the right side splits, so rounding may part them.
        bool tiles;
    } cases[] = {
        {"a quad", {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}, {0, 1, 2, 2, 3, 0}, true},
        {"two bands",
         {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}, {0, 1, 0}, {3, 1, 0}},
         {4, 1, 2, 2, 5, 4, 0, 4, 5, 5, 3, 0},
         true},
        {"a fan around the middle",
         {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 0}},
         {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0},
         true},
        {"one triangle missing", {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}, {0, 1, 2}, false},
        {"one half twice, the other not",
         {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}},
         {0, 1, 2, 0, 1, 2},
         false},
        {"windings mixed", {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}, {0, 1, 2, 2, 0, 3}, false},
        {"not flat", {{0, 0, 0}, {0, 2, 0}, {3, 2, 1}, {3, 0, 0}}, {0, 1, 2, 2, 3, 0}, false},
        {"an inner corner not shared (a crack may open)",
         {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 1, 0}},
         {0, 1, 5, 5, 4, 0, 4, 6, 2, 2, 3, 4, 6, 5, 2},
         false},
    };
    for (const Case& k : cases) {
        Mesh m;
        m.SetVertices(std::vector<Vec3>(k.vertices));
        ASSERT_TRUE(m.SetTriangles(k.triangles)) << k.name;
        std::array<Vec3, 4> corners;
        EXPECT_EQ(m.TilesRectangle(corners), k.tiles) << k.name;
        // Corners 0 and 2 lie diagonally opposite, at the least and greatest point of the bounds.
        // They are read only for a mesh that tiles.
        if (k.tiles) {
            EXPECT_EQ(corners[0], m.bounds().min) << k.name;
            EXPECT_EQ(corners[2], m.bounds().max) << k.name;
        }
    }
}

TEST_F(RenderWorldTest, SharedMeshAndMaterialVersusOwnCopies) {
    auto mesh = QuadMesh();
    MeshRenderer* a = Quad("A", {0, 0, 0}, false, nullptr, mesh);
    MeshRenderer* b = Quad("B", {0, 0, 0}, false, nullptr, mesh);
    // Held here so that the original can still be checked after a has moved to its own copy.
    auto material = a->sharedMaterial();
    b->setSharedMaterial(material);
    MeshFilter* fa = a->GetComponent<MeshFilter>();
    MeshFilter* fb = b->GetComponent<MeshFilter>();
    mesh->Clear(); // an edit of the asset shows on both
    EXPECT_TRUE(fa->sharedMesh()->vertices().empty());
    EXPECT_TRUE(fb->sharedMesh()->vertices().empty());
    fa->mesh().SetVertices({{1, 1, 1}}); // a's own copy from now on
    EXPECT_EQ(fa->sharedMesh()->vertices().size(), 1u);
    EXPECT_TRUE(fb->sharedMesh()->vertices().empty());
    EXPECT_EQ(&fa->mesh(), fa->sharedMesh().get()) << "kept, not copied again";
    // As with mesh() above, material() gives a its own copy, so the red reaches neither b nor the
    // original, which both stay white.
    a->material().color = Color{1, 0, 0, 1};
    EXPECT_EQ(b->sharedMaterial()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(material->color, (Color{1, 1, 1, 1}));
}

TEST_F(RenderWorldTest, TrailRecordsAfterTheMinimumDistanceAndDropsOldPoints) {
    SideCamera();
    GameObject* o = GameObject::Create("Trail");
    auto* t = o->AddComponent<TrailRenderer>();
    t->setSharedMaterial(Mat(true));
    t->time = 0.1f;
    t->minVertexDistance = 0.5f;
    Frame(); // time 0: first point
    EXPECT_EQ(t->positionCount(), 1);
    o->transform().setPosition(Vec3(0, 0, 0.3f));
    Frame();
    EXPECT_EQ(t->positionCount(), 1) << "moved less than the minimum";
    // The distance counts from the last recorded point and not from the last frame: two steps of
    // 0.3 are each under 0.5, but together they make 0.6 and a point is added.
    o->transform().setPosition(Vec3(0, 0, 0.6f));
    Frame();
    EXPECT_EQ(t->positionCount(), 2);
    EXPECT_TRUE(t->isVisible());
    // Seven frames are 7 / 60 = 0.117 s, longer than the 0.1 s a point lives, so even the newest
    // one is dropped.
    for (int i = 0; i < 7; ++i)
        Frame(); // over 0.1 s later, standing still
    EXPECT_EQ(t->positionCount(), 0);
    t->Clear();
    EXPECT_EQ(t->positionCount(), 0);
}

TEST_F(RenderWorldTest, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    GameObject* o = GameObject::Create("Smoke");
    auto* e = o->AddComponent<ParticleEmitter>();
    // With no speed, no emission of its own and a life far longer than the test, the single
    // emitted particle can only move if the emitter drags it along.
    e->speed = 0;
    e->lifetime = 5;
    e->emissionRate = 0;
    e->Emit(1);
    for (int i = 0; i < 60; ++i)
        Frame(); // a second
    o->transform().setPosition(Vec3(0, 0, 5));
    Frame();
    ASSERT_EQ(e->particleCount(), 1);
    EXPECT_EQ(e->particlePosition(0), Vec3(0, 0, 0));
}

TEST_F(RenderWorldTest, EmitterPlayStopClearAndRate) {
    GameObject* o = GameObject::Create("Smoke");
    auto* e = o->AddComponent<ParticleEmitter>();
    EXPECT_TRUE(e->isPlaying()) << "plays when enabled";
    e->emissionRate = 10;
    e->lifetime = 0.5f;
    // Stopping, clearing and playing again gives the count below a fresh start. From here on
    // Simulate is called directly, so the test chooses the time step and no Frame adds to it.
    e->Stop();
    e->Clear();
    e->Play();
    for (int i = 0; i < 12; ++i)
        e->Simulate(1.0f / 60); // 0.2 s at 10 per second
    EXPECT_EQ(e->particleCount(), 2);
    e->Stop();
    EXPECT_FALSE(e->isPlaying());
    // The older particle was born about 0.1 s in, so it is now about 0.3 s old, under the 0.5 s
    // lifetime. The next step of 0.4 s takes even the younger one past it.
    e->Simulate(0.2f);
    EXPECT_EQ(e->particleCount(), 2) << "live particles run out their lives";
    e->Simulate(0.4f);
    EXPECT_EQ(e->particleCount(), 0);
    e->Emit(3);
    e->Clear();
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(RenderWorldTest, LineBoundsCoverItsPointsAndWidth) {
    SideCamera();
    auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
    l->setSharedMaterial(Mat(false));
    EXPECT_TRUE(l->worldBounds().empty());
    l->SetPositions({{0, 0, 0}, {0, 1, 2}});
    l->SetWidth(0.2f, 0.2f);
    Aabb b = l->worldBounds();
    // Half the width, 0.1, is added around the points: the least z is 0 - 0.1 and the greatest y
    // is 1 + 0.1.
    EXPECT_NEAR(b.min.z, -0.1f, 1e-5f);
    EXPECT_NEAR(b.max.y, 1.1f, 1e-5f);
    Frame();
    ASSERT_EQ(platform.nullRenderer().draws.size(), 1u);
    // Two points make one segment: a quad of two triangles, six indices.
    EXPECT_EQ(platform.nullRenderer().draws[0].mesh->triangles().size(), 6u);
}

} // namespace

// The draw order is the hierarchy's as it is now, without a walk of the hierarchy: subtrees
// moved under another parent, new roots, kept roots and renderers switched off and on again
// all take their places. Transparent quads at one distance draw in hierarchy order.
TEST_F(RenderWorldTest, DrawOrderFollowsTheHierarchyAsItChanges) {
    MakeCamera("UICamera", {0, 0, -10}, {0, 0, 0});
    MeshRenderer* a = Quad("A", {0, 0, 0}, true);
    MeshRenderer* b = Quad("B", {0, 0, 0}, true);
    MeshRenderer* c = Quad("C", {0, 0, 0}, true);
    // Filled in by the third step. The steps capture it by reference, so the later ones see the
    // new quad.
    MeshRenderer* d = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        // A parent comes before its children, and they come before the next root. Kept objects
        // follow the scene's own roots, so B stays last even when A becomes a root again.
        std::vector<std::string> order;
    } steps[] = {
        {"three roots", [] {}, {"A", "B", "C"}},
        {"A under C", [&] { a->transform().SetParent(&c->transform()); }, {"B", "C", "A"}},
        {"a new root",
         [&] {
             d = Quad("D", {0, 0, 0}, true);
         },
         {"B", "C", "A", "D"}},
        {"B kept: after the scene's roots",
         [&] { rt.Keep(&b->gameObject()); },
         {"C", "A", "D", "B"}},
        {"C's renderer off and on",
         [&] {
             // No frame runs between the two calls, and the renderer must return to its old place,
             // not to the end of the order.
             c->setEnabled(false);
             c->setEnabled(true);
         },
         {"C", "A", "D", "B"}},
        {"C's object off and on",
         [&] {
             c->gameObject().SetActive(false);
             c->gameObject().SetActive(true);
         },
         {"C", "A", "D", "B"}},
        {"A a root again: the last of the scene's",
         [&] { a->transform().SetParent(nullptr); },
         {"C", "D", "A", "B"}},
        {"C under D, which is under A",
         [&] {
             // Makes the chain A, D, C, so C, until now the first root, draws after both.
             d->transform().SetParent(&a->transform());
             c->transform().SetParent(&d->transform());
         },
         {"A", "D", "C", "B"}},
        {"D destroyed with C", [&] { rt.Destroy(&d->gameObject()); }, {"A", "B"}},
    };
    // The steps build on each other: each starts from the hierarchy the one before it left, so
    // their order matters.
    for (const Step& s : steps) {
        s.change();
        Frame();
        Frame(); // a destruction takes effect at the end of its frame
        EXPECT_EQ(Drawn(), s.order) << s.what;
    }
}

// A rendering that shows no picture (a headless run) culls only what is asked about, yet
// every answer is the one a rendering with a picture gives, from the first question on.
TEST_F(RenderWorldTest, WithoutAPictureVisibilityAnswersTheSame) {
    auto run = [&](bool picture) {
        platform.nullRenderer().recording = picture;
        Camera* cam = SideCamera(); // a·s = 8.875
        cam->cullingMask = ~(1 << 8);
        MeshRenderer* near = Quad("Near", {0, 0, 0});
        MeshRenderer* far = Quad("Far", {0, 0, 30});
        MeshRenderer* ui = Quad("UI", {0, 0, 1});
        ui->gameObject().setLayer(8);
        std::vector<bool> seen;
        // Adds three answers, for near, far and ui, which make one row of the expected table.
        auto ask = [&] {
            for (MeshRenderer* r : {near, far, ui})
                seen.push_back(r->isVisible());
        };
        ask(); // before any rendering
        Frame();
        ask(); // first questions after one
        far->transform().setPosition(Vec3(0, 0, 5));
        near->transform().setPosition(Vec3(0, 0, -40));
        // An answer belongs to the last rendering, so the moves must not show yet. A run that
        // culls only when asked has to answer from the places at that rendering and not from the
        // current ones.
        ask(); // moved, not rendered yet
        Frame();
        ask();
        near->setEnabled(false);
        Frame();
        ask();
        // Both runs share one runtime, so the objects, camera included, are destroyed and a frame
        // is run to carry that out. Otherwise the second run would start with the first one's
        // objects.
        for (GameObject* o :
             {&near->gameObject(), &far->gameObject(), &ui->gameObject(), &cam->gameObject()})
            rt.Destroy(o);
        Frame();
        return seen;
    };
    // With 8.875 seen to each side, near is in view at z = 0 and far is not at 30; after the move
    // far is in view at 5 and near is not at -40. The mask hides ui throughout, and before any
    // rendering nothing counts as visible.
    const std::vector<bool> expected = {
        false, false, false, //
        true,  false, false, //
        true,  false, false, //
        false, true,  false, //
        false, true,  false, //
    };
    EXPECT_EQ(run(true), expected);
    EXPECT_EQ(run(false), expected);
    EXPECT_TRUE(platform.nullRenderer().draws.empty()) << "nothing is drawn without a picture";
}
