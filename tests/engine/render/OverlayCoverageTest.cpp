// The overlay's split into the cells where its layers can show: every point where the
// composite could have alpha above 0 must stay covered, by the right part, and the split must
// keep the quad's geometry and winding.

#include "engine/render/OverlayCoverage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

namespace {

// A w × h texture, clear but for the texels given (alpha 255).
std::shared_ptr<Texture> Dots(int w, int h, std::initializer_list<std::pair<int, int>> dots,
                              WrapMode wrap = WrapMode::Repeat) {
    // The texture starts as zero bytes, so even the dots have black colour and differ from the
    // rest in alpha alone. Dot (5, 2) of an 8 × 8 texture sets byte (2 * 8 + 5) * 4 + 3 = 87.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (auto [x, y] : dots)
        px[(static_cast<size_t>(y) * w + x) * 4 + 3] = 255;
    auto t = std::make_shared<Texture>(w, h, std::move(px));
    t->wrap = wrap;
    return t;
}

// Alpha of a bilinear sample as GL takes it (texel centres at (i + 0.5) / size).
float SampleAlpha(const Texture& t, Vec2 uv) {
    // Coordinates may lie outside the image. The % of C++ keeps the sign, so Repeat adds the size
    // and takes the remainder again: x = -1 in a width of 8 gives -1, then 7, the texel at the far
    // edge.
    auto texel = [&](long x, long y) {
        if (t.wrap == WrapMode::Repeat) {
            x = ((x % t.width()) + t.width()) % t.width();
            y = ((y % t.height()) + t.height()) % t.height();
        } else {
            x = std::clamp<long>(x, 0, t.width() - 1);
            y = std::clamp<long>(y, 0, t.height() - 1);
        }
        return t.GetPixel(static_cast<int>(x), static_cast<int>(y)).a;
    };
    // Moves from texture coordinates to a grid whose whole numbers are texel centres. With 8
    // texels, u = 0.68 gives x = 4.94, so texel 5 weighs 0.94 and texel 4 the remaining 0.06.
    const float x = uv.x * t.width() - 0.5f, y = uv.y * t.height() - 0.5f;
    // Rounds down instead of truncating, because a cast alone would turn -0.3 into 0 and leave a
    // weight of -0.3. With floor it is texel -1 and a weight of 0.7, and the weights stay within 0
    // .. 1.
    const long x0 = static_cast<long>(std::floor(x)), y0 = static_cast<long>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    return (1 - fx) * (1 - fy) * texel(x0, y0) + fx * (1 - fy) * texel(x0 + 1, y0) +
           (1 - fx) * fy * texel(x0, y0 + 1) + fx * fy * texel(x0 + 1, y0 + 1);
}

// Corners bottom-left, top-left, top-right, bottom-right; clockwise as the quads of the game.
Mesh Quad(Vec2 lo, Vec2 hi, bool clockwise = true) {
    Mesh m;
    m.SetVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
    m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both orders cut the quad along the diagonal from corner 0 to corner 2; the second only
    // reverses the way each triangle runs.
    m.SetTriangles(clockwise ? std::vector<int>{0, 1, 2, 2, 3, 0}
                             : std::vector<int>{0, 2, 1, 2, 0, 3});
    return m;
}

// Twice the signed area of a triangle in the xy plane, with z ignored: above 0 when a, b, c run
// counter-clockwise, below 0 when clockwise. A clockwise half of a 4 × 2 quad gives -8.
float Cross(Vec3 a, Vec3 b, Vec3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point is inside when it is not on opposite sides of two edges, so either winding works. Values
// within 1e-6 of 0 count for neither side, which makes a point on an edge belong to the triangle.
bool InTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 q) {
    const float d1 = Cross(a, b, q), d2 = Cross(b, c, q), d3 = Cross(c, a, q);
    const bool neg = d1 < -1e-6f || d2 < -1e-6f || d3 < -1e-6f;
    const bool pos = d1 > 1e-6f || d2 > 1e-6f || d3 > 1e-6f;
    return !(neg && pos);
}

// How many of the mesh's quads (each two triangles, edges included) hold the point.
int Covering(const Mesh& m, Vec2 p) {
    // Relies on each cell putting its two triangles one after the other, six indices in all. The
    // || counts a point on the cell's own diagonal once, while a point on an edge shared by two
    // cells counts twice, so callers must keep their points off the cell edges.
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    const Vec3 q(p, 0);
    int n = 0;
    for (size_t i = 0; i + 5 < t.size(); i += 6)
        n += InTriangle(v[t[i]], v[t[i + 1]], v[t[i + 2]], q) ||
             InTriangle(v[t[i + 3]], v[t[i + 4]], v[t[i + 5]], q);
    return n;
}

// Takes each triangle's size without its sign, so the winding does not matter. Triangles that
// overlap are added twice, which lets a sum above the quad's own area reveal double drawing.
float Area(const Mesh& m) {
    float sum = 0;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3)
        sum += std::abs(Cross(v[t[i]], v[t[i + 1]], v[t[i + 2]])) / 2;
    return sum;
}

TEST(OverlayCoverage, VisibleReachesEveryTexelABilinearSampleReads) {
    OverlayCoverage c;
    // Row 2 of 8 spans v 0.25 .. 0.375, so the cases at v 0.3 .. 0.31 lie on the dot's row and the
    // column alone decides them. The row at v 0.6 lies past the reach, which ends at 0.4375.
    auto repeat = Dots(8, 8, {{5, 2}});
    auto clamp = Dots(8, 8, {{0, 2}}, WrapMode::Clamp);
    auto edge = Dots(8, 8, {{0, 2}});
    // Each case is a box in texture coordinates, from (u0, v0) to (u1, v1), with the expected
    // answer to whether a sample taken in it could have alpha above 0. For the edge case, u 0.97
    // .. 0.99 falls between the centres of texels 7 and 8, and 8 wraps to the dot in texel 0.
    struct Case {
        const char* name;
        const Texture* texture;
        float u0, v0, u1, v1;
        bool visible;
    } cases[] = {
        {"on the texel", repeat.get(), 0.68f, 0.3f, 0.69f, 0.31f, true},
        // Texel 5 spans u 0.625 .. 0.75; samples up to one centre away (u 0.8125) still read it.
        {"within a texel's reach", repeat.get(), 0.80f, 0.3f, 0.81f, 0.31f, true},
        {"beyond its reach", repeat.get(), 0.82f, 0.3f, 0.9f, 0.31f, false},
        {"other row", repeat.get(), 0.68f, 0.6f, 0.69f, 0.7f, false},
        {"a box around the whole image", repeat.get(), -3.0f, -3.0f, 4.0f, 4.0f, true},
        {"repeat: one period on", repeat.get(), 1.68f, 1.3f, 1.69f, 1.31f, true},
        {"repeat: reaching across the right edge", edge.get(), 0.97f, 0.3f, 0.99f, 0.31f, true},
        {"repeat: from far left", edge.get(), -2.0f, 0.3f, -1.95f, 0.31f, true},
        {"clamp: right of the image reads the right edge", clamp.get(), 1.5f, 0.3f, 2.0f, 0.31f,
         false},
        {"clamp: left of the image reads the left edge", clamp.get(), -2.0f, 0.3f, -1.0f, 0.31f,
         true},
        {"no texture is white", nullptr, 0.1f, 0.1f, 0.2f, 0.2f, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.Visible(k.texture, k.u0, k.v0, k.u1, k.v1), k.visible) << k.name;
}

TEST(OverlayCoverage, EveryPointALayerShowsAtIsCoveredByTheRightPart) {
    // A vignette-like main texture (clear in the middle), a sparse dust slot tiled 2.5 times
    // and moved, and a one-row scratch slot that wraps across the quad's edge.
    std::vector<uint8_t> vig(32 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // Texel centres mapped to -1 .. 1 on both axes, so u * u + v * v is the squared
            // distance from the middle and the clear area is an ellipse on the wide image.
            const float u = (x + 0.5f) / 16 - 1, v = (y + 0.5f) / 8 - 1;
            vig[(static_cast<size_t>(y) * 32 + x) * 4 + 3] =
                u * u + v * v > 0.5f
                    ? static_cast<uint8_t>(std::min(255.0f, 200 * (u * u + v * v - 0.5f)))
                    : 0; // up to 263 in the corners: past 255 a float-to-byte cast is undefined
        }
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    m.mainTexture = std::make_shared<Texture>(32, 16, std::move(vig));
    // With a height of 1 each row wraps to the same one, so the two dots become stripes over the
    // quad's full height. The small offset in u leaves the stripe of texel 0 visible at both the
    // left and the right edge of the upright quad.
    m.SetTexture("_LineTex", Dots(64, 1, {{0, 0}, {40, 0}}));
    m.SetTextureOffset("_LineTex", Vec2(0.003f, 0.37f));
    // The dot at (63, 0) sits in a corner of the image, so its samples wrap in both directions at
    // once. The scale and offset below then put repeats of the dots at places that do not line up
    // with the cells.
    m.SetTexture("_DustTex", Dots(64, 64, {{3, 7}, {50, 60}, {63, 0}, {20, 33}}));
    m.SetTextureScale("_DustTex", Vec2(2.5f, 1.4f));
    m.SetTextureOffset("_DustTex", Vec2(-0.31f, 0.77f));
    // Texture coordinates upright on the quad, and skewed (each follows both of its axes).
    const std::vector<Vec2> uvSets[] = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                        {{0, 0}, {0.3f, 1}, {1.3f, 1.2f}, {1, 0.2f}}};
    for (const std::vector<Vec2>& uv : uvSets) {
        // The quad's position stays the same for both sets; only its texture coordinates change.
        // In the skewed set corner 2 equals corner 1 plus corner 3 minus corner 0, so a single
        // affine map still reaches all four corners.
        Mesh quad = Quad({-9.0f, -5.0f}, {9.0f, 5.0f});
        quad.SetUV(std::vector<Vec2>(uv));
        OverlayCoverage c;
        ASSERT_TRUE(c.Split(quad, m));
        ASSERT_TRUE(c.Split(quad, m)); // the main layer has stood still: colours may be used
        const Texture* slots[2] = {m.slots()[0].texture.get(), m.slots()[1].texture.get()};
        int hidden = 0;
        // Sample points never on a cell's edge (96 × 54 cells), so each lies in one cell alone.
        for (int j = 0; j < 160; ++j)
            for (int i = 0; i < 288; ++i) {
                // About three samples per cell each way. Across, a sample lies at (i + 0.37) / 3
                // cells, which is never whole; the 0.61 does the same for the 54 rows. Without
                // these fractions the counts below could see two cells at one point.
                const Vec2 st((i + 0.37f) / 288, (j + 0.61f) / 160);
                const Vec2 p(-9.0f + 18.0f * st.x, -5.0f + 10.0f * st.y);
                // Corner 3 is one step along the quad's width and corner 1 one step along its
                // height, so the two differences carry a position on the quad to its texture
                // coordinates, skewed or not.
                const Vec2 at = uv[0] + st.x * (uv[3] - uv[0]) + st.y * (uv[1] - uv[0]);
                bool slotShows = false;
                for (int k = 0; k < 2; ++k) {
                    const TextureSlot& s = m.slots()[static_cast<size_t>(k)];
                    // A slot's scale comes before its offset, and both apply to the quad's own
                    // coordinates. For the dust, u = 0.5 becomes 0.5 * 2.5 - 0.31 = 0.94.
                    slotShows |= SampleAlpha(*slots[k], at * s.scale + s.offset) > 0;
                }
                const bool mainShows = SampleAlpha(*m.mainTexture, at) > 0;
                const int all = Covering(c.everything(), p);
                // The main layer has two homes, textured or in vertex colours, and a point may be
                // in one of them but not both. They are added so that a cell placed in both would
                // count as 2 and fail.
                const int mainOnly = Covering(c.mainOnly(), p) + Covering(c.mainInColours(), p);
                if (slotShows)
                    ASSERT_EQ(all, 1) << "a slot shows at " << st.x << ", " << st.y;
                else if (mainShows)
                    ASSERT_EQ(all + mainOnly, 1)
                        << "the main texture shows at " << st.x << ", " << st.y;
                else
                    ASSERT_LE(all + mainOnly, 1) << st.x << ", " << st.y; // never drawn twice
                // Counts the points where no layer shows, so that the check after the loops proves
                // the textures really had clear places. Such points may still be covered, because
                // a cell is kept or left out whole.
                hidden += !slotShows && !mainShows;
            }
        ASSERT_GT(hidden, 0);
        // The parts never reach outside the quad, and together they leave the clear middle out.
        const float whole = 18.0f * 10.0f;
        // The areas are added, so an overlap would raise the sum. Of the quad's 180 units the
        // parts together must stay below 162 and the part with all layers below 90; the 1.0001
        // leaves room for rounding.
        const float drawn = Area(c.mainOnly()) + Area(c.mainInColours()) + Area(c.everything());
        EXPECT_LE(drawn, whole * 1.0001f);
        EXPECT_LT(drawn, whole * 0.9f);
        EXPECT_LT(Area(c.everything()), whole * 0.5f);
    }
}

TEST(OverlayCoverage, PartsKeepTheQuadsWindingTextureCoordinatesAndColour) {
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    m.mainTexture = Texture::Solid(Color{0, 0, 0, 1}); // shows everywhere
    for (bool clockwise : {true, false}) {
        Mesh quad = Quad({2.0f, 1.0f}, {6.0f, 3.0f}, clockwise);
        quad.SetColors(std::vector<Color>(4, Color{1, 0.5f, 0.25f, 0.75f}));
        OverlayCoverage c;
        // Split once on purpose: a main layer goes into vertex colours only after it has stood
        // still over a further split, so here the whole 4 × 2 quad must be found in the main-only
        // part, with an area of 8.
        ASSERT_TRUE(c.Split(quad, m));
        const Mesh& part = c.mainOnly();
        EXPECT_TRUE(c.everything().triangles().empty());
        EXPECT_NEAR(Area(part), 8.0f, 1e-3f);
        // The sign of the quad's own first triangle, read through its index list: -8 for the
        // clockwise quad, 8 for the other. Multiplying a part's triangle by it gives a value above
        // 0 only when both turn the same way.
        const float want = Cross(quad.vertices()[0], quad.vertices()[quad.triangles()[1]],
                                 quad.vertices()[quad.triangles()[2]]);
        const auto& v = part.vertices();
        const auto& t = part.triangles();
        for (size_t i = 0; i < t.size(); i += 3)
            EXPECT_GT(Cross(v[t[i]], v[t[i + 1]], v[t[i + 2]]) * want, 0) << clockwise;
        for (size_t i = 0; i < v.size(); ++i) {
            // Texture coordinates follow the position as on the quad: u across x, v up y.
            EXPECT_NEAR(part.uv()[i].x, (v[i].x - 2.0f) / 4.0f, 1e-5f);
            // The quad starts at y = 1 and is 2 high, so a cell corner at y = 2 must have v = 0.5.
            // Any cell corner inside the quad has to be interpolated like this for the picture not
            // to shift.
            EXPECT_NEAR(part.uv()[i].y, (v[i].y - 1.0f) / 2.0f, 1e-5f);
            EXPECT_EQ(part.colors()[i], (Color{1, 0.5f, 0.25f, 0.75f}));
        }
    }
}

TEST(OverlayCoverage, WhatCannotBeSplitIsDrawnWhole) {
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    // Copied from the working material so that the blend mode is the one difference and the
    // refusal can have no other cause.
    Material opaque = m;
    opaque.blend = BlendMode::Opaque;
    Mesh skewed = Quad({0, 0}, {4, 2});
    // The top right corner moves from x = 4 to x = 5. Corner 1 plus corner 3 minus corner 0 is
    // still (4, 2), so the four points no longer make a parallelogram.
    skewed.SetVertices({{0, 0, 0}, {0, 2, 0}, {5, 2, 0}, {4, 0, 0}});
    Mesh gradient = Quad({0, 0}, {4, 2});
    gradient.SetColors({{1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}});
    Mesh extraVertex = Quad({0, 0}, {4, 2});
    // The fifth vertex is used by no triangle; its presence alone must be enough for the refusal.
    extraVertex.SetVertices({{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}, {9, 9, 0}});
    Mesh strip; // two triangles that share one corner only
    strip.SetVertices({{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}});
    strip.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The second triangle uses corner 3 twice and so has no area. It meets the first at corner 0
    // only, while a quad's halves share two corners.
    strip.SetTriangles({0, 1, 2, 0, 3, 3});
    struct Case {
        const char* name;
        const Mesh* mesh;
        const Material* material;
    } cases[] = {
        {"opaque material: every pixel is written", nullptr, &opaque},
        {"not a parallelogram", &skewed, &m},
        {"colours that vary across the quad", &gradient, &m},
        {"more than four vertices", &extraVertex, &m},
        {"triangles without a shared diagonal", &strip, &m},
    };
    // Stands in where a case names no mesh, so that the material is what decides there.
    const Mesh plain = Quad({0, 0}, {4, 2});
    for (const Case& k : cases) {
        OverlayCoverage c;
        EXPECT_FALSE(c.Split(k.mesh ? *k.mesh : plain, *k.material)) << k.name;
    }
}

TEST(OverlayCoverage, PartsChangeOnlyWhenALayerMoves) {
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    // Without any dots the main texture has alpha 0 everywhere, which leaves the dust slot as the
    // only layer that can show.
    m.mainTexture = Dots(16, 16, {});
    m.SetTexture("_DustTex", Dots(16, 16, {{4, 4}}));
    const Mesh quad = Quad({-4.0f, -2.0f}, {4.0f, 2.0f});
    OverlayCoverage c;
    ASSERT_TRUE(c.Split(quad, m));
    const uint64_t before = c.everything().version();
    ASSERT_FALSE(c.everything().triangles().empty());
    EXPECT_TRUE(c.mainOnly().triangles().empty()); // the main texture is clear everywhere
    // Same quad and same material again: the part must keep its version, since a new version is
    // what tells a device to upload the mesh again.
    ASSERT_TRUE(c.Split(quad, m));
    EXPECT_EQ(c.everything().version(), before);
    m.SetTextureOffset("_DustTex", Vec2(0.5f, 0.0f));
    // Taken before the next split, which rebuilds this mesh. The dot's cells lie around u 0.28
    // before the move and 0.78 after it, clear of the edges both times, so they stay one group and
    // the centre of the bounds can be compared.
    const Vec3 centreBefore = c.everything().bounds().center();
    ASSERT_TRUE(c.Split(quad, m));
    EXPECT_NE(c.everything().version(), before);
    // Half a period along u moves the dot's cells half the quad's width.
    EXPECT_NEAR(std::abs(c.everything().bounds().center().x - centreBefore.x), 4.0f, 0.3f);
}

// A vignette: clear in the middle, darkening smoothly toward the rim (as the film's).
std::shared_ptr<Texture> Vignette(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
            // Runs from 0 at radius 0.5 to 1 at radius 1.4, about where the corners lie. The curve
            // applied to it below is flat at both ends, so the alpha has no crease where the
            // darkening starts.
            const float k = std::clamp((std::sqrt(u * u + v * v) - 0.5f) / 0.9f, 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = 60;
            p[1] = 40;
            p[2] = 25;
            p[3] = static_cast<uint8_t>(std::lround(255 * k * k * (3 - 2 * k)));
        }
    return std::make_shared<Texture>(w, h, std::move(px));
}

// Where the main texture goes into vertex colours, interpolating them gives what sampling the
// texture would, to within half a level of the picture once the material's alpha weighs it.
TEST(OverlayCoverage, ASmoothStillMainTextureGoesIntoVertexColoursWithinHalfALevel) {
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    // The low alpha matters for the limit at the end: an error in the vertex colours reaches the
    // picture at a quarter of its size, so up to 2 levels of 255 are allowed before weighing.
    m.color = Color{1, 1, 1, 0.25f};
    m.mainTexture = Vignette(128, 72);
    m.SetTexture("_DustTex", Dots(64, 64, {{10, 10}, {40, 50}}));
    Mesh quad = Quad({-9.0f, -5.0f}, {9.0f, 5.0f});
    const Color tint{1, 0.9f, 0.8f, 1};
    quad.SetColors(std::vector<Color>(4, tint));
    OverlayCoverage c;
    // The first split has no earlier one to compare with and must leave the main layer textured;
    // the second finds it unchanged and may move cells into vertex colours.
    ASSERT_TRUE(c.Split(quad, m));
    EXPECT_TRUE(c.mainInColours().triangles().empty()) << "weighed only once it stands still";
    ASSERT_TRUE(c.Split(quad, m));
    const Mesh& coloured = c.mainInColours();
    ASSERT_FALSE(coloured.triangles().empty());
    EXPECT_GT(Area(coloured), Area(c.mainOnly())) << "most of a smooth vignette goes untextured";
    const auto& v = coloured.vertices();
    const auto& t = coloured.triangles();
    const auto& col = coloured.colors();
    ASSERT_EQ(col.size(), v.size());
    const float want = Cross(quad.vertices()[0], quad.vertices()[1], quad.vertices()[2]);
    float worst = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vec3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        const float area = Cross(a, b, d);
        EXPECT_GT(area * want, 0) << "keeps the quad's winding";
        // Points across the triangle, by their barycentric weights.
        for (int j = 1; j < 8; ++j)
            for (int k = 1; j + k < 8; ++k) {
                // Weights in eighths, each above 0 and summing to 1, which gives 21 points
                // strictly inside each triangle. The corners are left out because the colours are
                // likely closest there; the error shows between them.
                const float wb = j / 8.0f, wd = k / 8.0f, wa = 1 - wb - wd;
                const Vec3 p = a * wa + b * wb + d * wd;
                const Color ca = col[t[i]], cb = col[t[i + 1]], cd = col[t[i + 2]];
                const float alpha = ca.a * wa + cb.a * wb + cd.a * wd;
                const float red = ca.r * wa + cb.r * wb + cd.r * wd;
                // Turns a position back into texture coordinates, the reverse of how the quad was
                // laid out: x = 0 gives u = 0.5. This holds because the quad's coordinates are
                // upright.
                const Vec2 uv((p.x + 9.0f) / 18.0f, (p.y + 5.0f) / 10.0f);
                const Color texel = [&] {
                    // The texture's own bilinear sample, by the helper above per channel.
                    const float x = uv.x * 128 - 0.5f, y = uv.y * 72 - 0.5f;
                    const long x0 = static_cast<long>(std::floor(x));
                    const long y0 = static_cast<long>(std::floor(y));
                    const float fx = x - x0, fy = y - y0;
                    auto at = [&](long i2, long j2) {
                        return m.mainTexture->GetPixel(static_cast<int>((i2 % 128 + 128) % 128),
                                                       static_cast<int>((j2 % 72 + 72) % 72));
                    };
                    Color out{0, 0, 0, 0};
                    const Color q[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1),
                                        at(x0 + 1, y0 + 1)};
                    const float w4[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy,
                                         fx * fy};
                    for (int n = 0; n < 4; ++n) {
                        out.r += q[n].r * w4[n];
                        out.a += q[n].a * w4[n];
                    }
                    return out;
                }();
                // The vertex colours already hold the quad's tint, so the sampled texel is
                // multiplied by it before comparing. The material's alpha is in neither side and
                // is applied once, to the worst error.
                worst = std::max(
                    {worst, std::abs(alpha - texel.a * tint.a), std::abs(red - texel.r * tint.r)});
            }
    }
    // Weighed by the material's alpha, under half a level of 255.
    EXPECT_LE(worst * 0.25f, 0.5f / 255 + 1e-6f);
}

TEST(OverlayCoverage, SharpPointSampledOrMovingMainTexturesKeepTheirFetch) {
    Material m;
    m.shader = ShaderKind::Overlay;
    m.blend = BlendMode::Transparent;
    m.SetTexture("_DustTex", Dots(64, 64, {{10, 10}}));
    std::vector<uint8_t> checker(16 * 16 * 4);
    // Neighbouring texels alternate between alpha 40 and 255 in both directions, as far from
    // smooth as needed. None is 0, so the layer shows across the whole quad.
    for (int i = 0; i < 16 * 16; ++i)
        checker[static_cast<size_t>(i) * 4 + 3] = ((i % 16) + (i / 16)) % 2 ? 255 : 40;
    auto sharp = std::make_shared<Texture>(16, 16, std::move(checker));
    // The same smooth image that does go into vertex colours in the test above, so the point
    // filter alone must keep it textured.
    auto point = Vignette(128, 72);
    point->filter = FilterMode::Point;
    auto moving = Vignette(128, 72);
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        bool moves;
    } cases[] = {
        {"texels too coarse for the blocks", sharp, false},
        {"point sampled", point, false},
        {"offset moved at every split", moving, true},
    };
    const Mesh quad = Quad({-9.0f, -5.0f}, {9.0f, 5.0f});
    for (const Case& k : cases) {
        m.mainTexture = k.texture;
        OverlayCoverage c;
        // Four splits give a still texture more than the two it needs, so an empty coloured part
        // is not just a matter of waiting. The moving case has offsets 0, 0.01, 0.02 and 0.03, a
        // different one at each split.
        for (int i = 0; i < 4; ++i) {
            if (k.moves) m.mainTextureOffset = Vec2(0.01f * static_cast<float>(i), 0);
            ASSERT_TRUE(c.Split(quad, m)) << k.name;
        }
        EXPECT_TRUE(c.mainInColours().triangles().empty()) << k.name;
        // Guards against passing for the wrong reason: the coloured part must be empty because the
        // layer is drawn with its texture, not because it is missing.
        EXPECT_FALSE(c.mainOnly().triangles().empty()) << k.name;
        // The material is shared by the cases, so an offset left behind would carry over into the
        // next one.
        m.mainTextureOffset = Vec2(0.0f);
    }
}

} // namespace
