/*
 * Builds the RenderTest picture entirely in code. Small helpers make materials, meshes and placed
 * objects, and one build function combines them into two cameras, a set of pieces for the main
 * view, a UI quad and an optional benchmark load. Positions matter: the pixel probes in the header
 * are worked out from them, so moving a piece means moving its probe. Layers decide which camera
 * draws what, and triangles are wound clockwise towards their viewer. The scene component only
 * passes its fields on to the build function.
 */
#include "screens/testbed/RenderTestScene.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "screens/testbed/RenderTestMirror.h"
#include "screens/testbed/RenderTestMover.h"

#include <cmath>

using namespace engine;

namespace {

using namespace render_test;

// The blend mode follows the flag, not the colour: an alpha below 1 still gives an opaque material
// unless transparent is passed. The shader stays at the material's default.
std::shared_ptr<Material> Unlit(Color c, bool transparent = false) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->blend = transparent ? BlendMode::Transparent : BlendMode::Opaque;
    return m;
}

// Corners bottom-left, top-left, top-right, bottom-right in the node's x/y plane; clockwise for
// a viewer looking along +z.
std::shared_ptr<Mesh> Quad(float w, float h) {
    auto m = std::make_shared<Mesh>();
    m->SetVertices(
        {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 2, 3, 0});
    return m;
}

// The side camera looks along -x: a quad turned to face +x (yaw 270) faces it.
constexpr Vec3 FACING_SIDE{0, 270, 0};

// The angles are in degrees. The layer picks the camera: 8 goes to the UI camera, and the default
// 0 to the main one.
GameObject* Place(const char* name, Vec3 pos, Vec3 euler = Vec3(0.0f), int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(pos);
    o->transform().setEulerAngles(euler);
    o->setLayer(layer);
    return o;
}

// The mesh and material are shared, not copied per object, so one of each can serve many objects,
// as the extra models do.
MeshRenderer* Draw(GameObject* o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat) {
    o->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = o->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(mat));
    return r;
}

std::shared_ptr<Texture> Checker() {
    constexpr int N = 8;
    std::vector<uint8_t> px;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Squares are two texels wide: (0,0) and (1,1) are light, (2,0) is dark because 1 + 0
            // is odd, and (2,2) is light again.
            bool dark = ((x / 2) + (y / 2)) % 2 == 1;
            px.insert(px.end(), {static_cast<uint8_t>(dark ? 40 : 240),
                                 static_cast<uint8_t>(dark ? 40 : 220), 200, 255});
        }
    auto t = std::make_shared<Texture>(N, N, std::move(px));
    // Point filtering keeps the edges of the eight-texel picture hard when it is stretched over a
    // quad.
    t->filter = FilterMode::Point;
    return t;
}

// The ground: a filled profile in the play plane, facing the side camera.
std::shared_ptr<Mesh> Ground() {
    std::vector<Vec3> v;
    std::vector<Color> c;
    std::vector<int> tri;
    const int n = 24;
    // 25 columns, one unit apart from z = -12 to 12, reach past the view's edges at ±8.875. The
    // bottom at -6 lies below the view's lower edge at -5, and the top waves between -3.5 and
    // -2.5.
    for (int i = 0; i <= n; ++i) {
        float z = -12.0f + 24.0f * i / n;
        float top = -3.0f + 0.5f * std::sin(z * 0.9f);
        v.push_back({0, -6.0f, z});
        v.push_back({0, top, z});
        c.push_back(GROUND);
        c.push_back(GROUND);
    }
    for (int i = 0; i < n; ++i) {
        // Column i owns vertex 2i at the bottom and 2i + 1 at the top, so strip 0 is the triangles
        // 0, 1, 3 and 3, 2, 0.
        int a = 2 * i;
        // Seen along -x, +z is screen right: bottom-left, top-left, top-right is clockwise.
        tri.insert(tri.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(v));
    m->SetColors(std::move(c));
    m->SetTriangles(std::move(tri));
    return m;
}

// A faceted gem: eight faces, each its own colour, wound clockwise seen from outside.
std::shared_ptr<Mesh> Gem(float r) {
    const Vec3 p[6] = {{r, 0, 0}, {-r, 0, 0}, {0, r, 0}, {0, -r, 0}, {0, 0, r}, {0, 0, -r}};
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0},
                             {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}};
    const Color colors[4] = {
        {0.9f, 0.3f, 0.2f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.3f, 0.8f, 0.4f, 1}};
    std::vector<Vec3> v;
    std::vector<Color> c;
    std::vector<int> tri;
    for (int f = 0; f < 8; ++f) {
        // The sum a + b + d points from the origin out through the face, so its sign against the
        // normal tells whether the winding is right. This holds only while the gem is centred on
        // the origin. Face 0 gives the normal (r², r², r²) and the sum (r, r, r), a positive
        // product, and keeps its order.
        Vec3 a = p[faces[f][0]], b = p[faces[f][1]], d = p[faces[f][2]];
        // Front faces' cross product points back at the viewer, i.e. outward here.
        if (glm::dot(glm::cross(b - a, d - a), a + b + d) < 0) std::swap(b, d);
        // Each face gets three vertices of its own, 24 in all. Sharing corners would mix the
        // colours of neighbouring faces, as a vertex holds just one.
        int base = static_cast<int>(v.size());
        v.insert(v.end(), {a, b, d});
        c.insert(c.end(), 3, colors[f % 4]);
        tri.insert(tri.end(), {base, base + 1, base + 2});
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(v));
    m->SetColors(std::move(c));
    m->SetTriangles(std::move(tri));
    return m;
}

} // namespace

// Call it once per scene: each call adds a full new set of objects, cameras included.
void BuildRenderTestScene(Runtime& runtime, const RenderTestOptions& options) {
    (void)runtime; // objects go to the current runtime's active scene
    GameObject* mainCam = Place("Main Camera", {10, 0, 0}, FACING_SIDE);
    mainCam->setTag(Camera::MAIN_TAG);
    auto* cam = mainCam->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 100;
    cam->backgroundColor = SKY;
    // Everything except layers 8 and 9, which keeps the UI quads out of the main picture.
    cam->cullingMask = ~((1 << 8) | (1 << 9));
    // Added in the unmirrored case too, where it merely resets the projection.
    mainCam->AddComponent<RenderTestMirror>()->mirrored = options.mirrored;

    GameObject* uiCam = Place("UI Camera", {0, 0, -10});
    auto* ui = uiCam->AddComponent<Camera>();
    ui->orthographicSize = HEIGHT / 2.0f;
    ui->nearClipPlane = 0.1f;
    ui->farClipPlane = 100;
    ui->depth = 1;
    // Clears depth but not colour, so the main camera's picture stays visible beneath the UI.
    ui->clearFlags = CameraClearFlags::Depth;
    ui->cullingMask = 1 << 8;

    Draw(Place("Ground", {0, 0, 0}), Ground(), Unlit(Color{1, 1, 1, 1}));

    // Also the material of the extra quads below, as flat is of the extra models.
    auto texMat = Unlit(Color{1, 1, 1, 1});
    texMat->mainTexture = Checker();
    Draw(Place("Textured Quad", {0, 2.5f, -6.5f}, FACING_SIDE), Quad(2, 2), texMat);

    auto flat = std::make_shared<Material>();
    flat->shader = ShaderKind::FlatLit;
    Draw(Place("Model", {0, 1, -2}, {20, 30, 0}), Gem(0.75f), flat);

    auto* line = Place("Line", {0, 0, 0})->AddComponent<LineRenderer>();
    std::vector<Vec3> zigzag;
    // 17 points, a unit apart in z from -8 to 8: even ones at y = -1.2, odd ones at -0.8.
    for (int i = 0; i <= 16; ++i)
        zigzag.push_back({0, i % 2 ? -0.8f : -1.2f, -8.0f + static_cast<float>(i)});
    line->SetPositions(zigzag);
    line->SetWidth(0.1f, 0.1f);
    line->setSharedMaterial(Unlit(Color{1, 0.9f, 0.1f, 1}));

    GameObject* mover = Place("Trail Mover", {0, -0.5f, 3});
    auto* m = mover->AddComponent<RenderTestMover>();
    // With the default radius of 1, angle 0 lies at z = 3, where the object was placed, so the
    // trail does not start with a jump.
    m->centre = Vec3(0, -0.5f, 2);
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.25f;
    trail->endWidth = 0.05f;
    trail->minVertexDistance = 0.05f;
    trail->setSharedMaterial(Unlit(Color{1, 1, 1, 1}, true));

    auto* burst = Place("Burst", {0, -1.5f, -4}, {0, 0, 0})->AddComponent<ParticleEmitter>();
    // No steady emission: the 60 particles of the Emit call below are the whole burst.
    burst->emissionRate = 0;
    burst->speed = 1.5f;
    burst->spread = 180;
    burst->lifetime = 2;
    burst->startSize = 0.15f;
    burst->endSize = 0.05f;
    burst->startColor = Color{1, 0.6f, 0.2f, 1};
    burst->endColor = Color{0.4f, 0.4f, 0.4f, 0};
    burst->setSharedMaterial(Unlit(Color{1, 1, 1, 1}, true));
    burst->Emit(60);

    // Red covers z 1 to 3 and blue z 2 to 4, at 64 pixels per unit. They overlap from pixel 696 to
    // 760, around BLEND_AT at 728, while RED_ONLY_AT at 664 is z = 1.5. Blue sits at x = 1, nearer
    // to the camera, and so blends over red.
    Draw(Place("Opaque Red", {0, 2, 2}, FACING_SIDE), Quad(2, 2), Unlit(Color{1, 0, 0, 1}));
    Draw(Place("Transparent Blue", {1, 2, 3}, FACING_SIDE), Quad(2, 2),
         Unlit(Color{0, 0, 1, 0.5f}, true));

    // z = 6 lands on pixel 568 + 6 · 64 = 952; mirrored, it lands on 568 - 384 = 184.
    Draw(Place("Mirror Marker", {0, 4, 6}, FACING_SIDE), Quad(1, 1), Unlit(MARKER));

    // UI layer: seen by the UI camera only, in pixels from the screen's centre.
    Draw(Place("UI Quad", {UI_QUAD_AT.x - WIDTH / 2.0f, UI_QUAD_AT.y - HEIGHT / 2.0f, 0}, {}, 8),
         Quad(120, 80), Unlit(UI_QUAD));
    // Lands on HIDDEN_UI_AT: 568 - 4 · 64 = 312 across and 576 up. The UI camera, looking along
    // +z, sees this quad edge-on, so it adds nothing there either.
    Draw(Place("UI Quad In The World", {0, 4, -4}, FACING_SIDE, 8), Quad(1, 1),
         Unlit(Color{0, 1, 1, 1}));

    // Benchmark load, scattered deterministically over the main view.
    uint32_t seed = 12345u;
    auto next = [&seed] {
        // Unsigned overflow wraps, which the generator relies on. The top 24 bits fit a float
        // exactly, so the result is at least 0 and always below 1. Both loops below draw from this
        // one sequence, so changing extraQuads also moves the models.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < options.extraQuads; ++i) {
        // x runs from -1 to -6, behind the x = 0 pieces as seen from the camera at x = 10.
        Vec3 p(-1.0f - next() * 5.0f, -4.5f + next() * 9.0f, -8.5f + next() * 17.0f);
        Draw(Place("Extra Quad", p, FACING_SIDE), Quad(0.3f, 0.3f), texMat);
    }
    // One mesh for all extra models, whereas each extra quad builds its own.
    auto gem = Gem(0.3f);
    for (int i = 0; i < options.extraModels; ++i) {
        Vec3 p(-1.0f - next() * 5.0f, -4.5f + next() * 9.0f, -8.5f + next() * 17.0f);
        Draw(Place("Extra Model", p, {next() * 360.0f, next() * 360.0f, 0}), gem, flat);
    }
}

SKY_REFLECT(RenderTestScene) {
    SKY_FIELD(mirrored);
    SKY_FIELD(extraQuads);
    SKY_FIELD(extraModels);
}

void RenderTestScene::Start() {
    // The values fill RenderTestOptions by position, so their order must match the struct's;
    // swapping the two counts would still compile.
    BuildRenderTestScene(Runtime::Current(), RenderTestOptions{mirrored, extraQuads, extraModels});
}
