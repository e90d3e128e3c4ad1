// The GL device on its own: colours, blending and face culling of single quads, read back from
// an offscreen picture.

#include "engine/backends/sdl/SdlPlatform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The picture has the 2:1 shape of the 4 by 2 unit view, so a unit is 16 pixels both ways and
// pixel column 8 lies at about x = -1.47.
constexpr int W = 64, H = 32;

// One platform serves the whole suite. A test calls BeginRender, clears and draws, then calls
// Present before reading pixels. Meshes and textures differ between tests, but the device and
// whatever state it holds carry over from one to the next.
class GlDevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatformOptions o;
        o.width = W;
        o.height = H;
        o.offscreen = true;
        o.sound = false;
        std::string err;
        // Takes the platform out of its owning pointer, so TearDownTestSuite has to delete it. On
        // failure the pointer is null and err gives the reason.
        platform = SdlPlatform::Create(o, &err).release();
        ASSERT_NE(platform, nullptr) << err;
    }
    static void TearDownTestSuite() {
        // Deleting null does nothing, so this also holds when the platform could not be created.
        delete platform;
        platform = nullptr;
    }

    // A camera looking along +z that sees x in [-2, 2], y in [-1, 1].
    static DrawItem Item(const Mesh& m, const Material& mat) {
        // The item stores the addresses of the mesh and material, so both must outlive the Draw
        // call that uses it.
        DrawItem d;
        d.mesh = &m;
        d.material = &mat;
        d.projection = glm::orthoLH_NO(-2.0f, 2.0f, -1.0f, 1.0f, 0.1f, 100.0f);
        // Moves the scene 10 units away from the eye, so a model at z = 0 has depth 10. Smaller z
        // is nearer: z = -5 gives depth 5, and z = 5 gives depth 15.
        d.view = glm::translate(Mat4(1.0f), Vec3(0, 0, 10));
        return d;
    }
    // Corners bottom-left, top-left, top-right, bottom-right; (0,1,2),(2,3,0): clockwise.
    static Mesh Quad(float x0, float y0, float x1, float y1, bool clockwise = true) {
        Mesh m;
        m.SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // The other order swaps the last two corners of each triangle, which covers the same area
        // with the winding reversed.
        if (clockwise)
            m.SetTriangles({0, 1, 2, 2, 3, 0});
        else
            m.SetTriangles({0, 2, 1, 2, 0, 3});
        return m;
    }
    // Copies back the whole picture on each call and picks one pixel of four bytes. For (32, 16)
    // the offset is (16 * 64 + 32) * 4 = 4224. Call it after Present.
    static std::array<int, 4> Pixel(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(platform->gl().ReadPicture(px, w, h));
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static SdlPlatform* platform;
};

SdlPlatform* GlDevice::platform = nullptr;

::testing::AssertionResult Near(std::array<int, 4> got, std::array<int, 3> want, int tol = 3) {
    // Compares red, green and blue only; the alpha in got[3] is ignored. The tolerance absorbs
    // rounding, as half of 255 may come back as 127 or 128.
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tol)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << ", " << got[1] << ", " << got[2] << ") want (" << want[0]
                   << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(GlDevice, ColourIsTextureTimesMaterialTimesVertexColourOverBlack) {
    // The worked example: white texture, material (1, .5, 1, 1), vertex alpha .5, transparent.
    Mesh m = Quad(-2, -1, 2, 1);
    // One colour per corner, all equal, so the alpha of 0.5 is constant across the quad.
    m.SetColors(std::vector<Color>(4, Color{1, 1, 1, 0.5f}));
    Material mat;
    mat.blend = BlendMode::Transparent;
    mat.color = Color{1, 0.5f, 1, 1};
    mat.mainTexture = Texture::Solid(Color{1, 1, 1, 1});
    RenderDevice& d = platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    platform->Present();
    // Over black, red and blue give 1 * 0.5, about 128, and green gives 0.5 * 0.5 = 0.25, about
    // 64.
    EXPECT_TRUE(Near(Pixel(W / 2, H / 2), {128, 64, 128}));
}

TEST_F(GlDevice, FilmToneMovesEachColourTowardItsWarmBrightness) {
    // Pure red, grey 0.299: fully toned (0.323, 0.281, 0.221); a third toned lies a third of
    // the way there. Untoned, red stays red; white toned keeps its brightness, warm.
    struct Case {
        Color colour;
        float tone;
        // Full tone multiplies the grey by 1.08, 0.94 and 0.74, the factors that
        // DogfightShotTest's Toned also uses. For white, red would pass 1 and stops at 255, green
        // is about 240 and blue about 189. For red at a third, the red channel is 1 + (0.323 - 1)
        // / 3, about 0.774, or 198 within tolerance.
        std::array<int, 3> want;
    } cases[] = {
        {{1, 0, 0, 1}, 0, {255, 0, 0}},
        {{1, 0, 0, 1}, 1, {82, 72, 56}},
        {{1, 0, 0, 1}, 1.0f / 3, {198, 24, 19}},
        {{1, 1, 1, 1}, 1, {255, 240, 189}},
    };
    Mesh m = Quad(-2, -1, 2, 1);
    for (const Case& c : cases) {
        Material mat;
        mat.color = c.colour;
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        DrawItem item = Item(m, mat);
        // The tone belongs to the draw item, not to the material, so one material could be drawn
        // with different tones.
        item.tone = c.tone;
        d.Draw(item);
        platform->Present();
        EXPECT_TRUE(Near(Pixel(W / 2, H / 2), c.want)) << c.tone;
    }
}

TEST_F(GlDevice, TransparentBlendsOverOpaqueAndOpaqueIgnoresAlpha) {
    Mesh left = Quad(-2, -1, 0, 1);
    Mesh all = Quad(-2, -1, 2, 1);
    Material red;
    red.color = Color{1, 0, 0, 0.2f}; // opaque: its alpha does not count
    Material blue;
    blue.blend = BlendMode::Transparent;
    blue.color = Color{0, 0, 1, 0.5f};
    RenderDevice& d = platform->BeginRender();
    // A green background separates the two halves: it shows through the blue on the right, and on
    // the left it would also show through red if red's alpha were used.
    d.Clear(true, Color{0, 1, 0, 1}, true);
    DrawItem r = Item(left, red);
    // At depth 11 against the blue quad's 10. Red is drawn first, so its colour is already in the
    // picture when blue blends over it.
    r.model = glm::translate(Mat4(1.0f), Vec3(0, 0, 1)); // behind the blue quad
    d.Draw(r);
    d.Draw(Item(all, blue));
    platform->Present();
    EXPECT_TRUE(Near(Pixel(W / 4, H / 2), {128, 0, 128}));     // blue over red
    EXPECT_TRUE(Near(Pixel(3 * W / 4, H / 2), {0, 128, 128})); // blue over the green clear
}

// With CullMode::Back a quad is drawn when exactly one of clockwise and flip is true, so reversing
// both changes nothing. With CullMode::Off it is drawn whatever the two are.
TEST_F(GlDevice, CullingFollowsWindingFlipAndMaterial) {
    struct Case {
        const char* name;
        bool clockwise;
        bool flip;
        CullMode cull;
        bool drawn;
    } cases[] = {
        {"clockwise front", true, false, CullMode::Back, true},
        {"counter-clockwise back", false, false, CullMode::Back, false},
        {"clockwise under a flip", true, true, CullMode::Back, false},
        {"counter-clockwise under a flip", false, true, CullMode::Back, true},
        {"back face on both-faces material", false, false, CullMode::Off, true},
        {"both-faces material under a flip", true, true, CullMode::Off, true},
    };
    for (const Case& c : cases) {
        Mesh m = Quad(-2, -1, 2, 1, c.clockwise);
        Material mat;
        mat.cull = c.cull;
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        DrawItem item = Item(m, mat);
        // Tells the device that the front faces now wind the other way, as the flip cases require.
        item.frontFacesCounterClockwise = c.flip;
        d.Draw(item);
        platform->Present();
        // The material keeps its default colour, which the check takes to be bright, so a red
        // channel above 200 means drawn and the black clear means culled.
        EXPECT_EQ(Pixel(W / 2, H / 2)[0] > 200, c.drawn) << c.name;
    }
}

TEST_F(GlDevice, MainTextureOffsetAndScaleRepeat) {
    // 2 × 1 texture: left texel red, right texel blue, sampled point-wise.
    auto tex =
        std::make_shared<Texture>(2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    // Without point sampling, the two texels could blend into each other and the probes would not
    // read pure red and blue.
    tex->filter = FilterMode::Point;
    Mesh m = Quad(-2, -1, 2, 1);
    Material mat;
    mat.mainTexture = tex;
    RenderDevice& d = platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    platform->Present();
    // Column 8 samples u = 8.5 / 64, about 0.13, in the red texel; column 56 samples about 0.88,
    // in the blue one.
    EXPECT_TRUE(Near(Pixel(W / 8, H / 2), {255, 0, 0}));
    EXPECT_TRUE(Near(Pixel(7 * W / 8, H / 2), {0, 0, 255}));
    // Shifted by half: u + 0.5 wraps around, so the halves swap.
    mat.mainTextureOffset = Vec2(0.5f, 0.0f);
    // The reference d is kept from the first frame, so this relies on BeginRender returning the
    // same device each time.
    platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    platform->Present();
    // Now u is about 0.13 + 0.5 = 0.63, the blue texel. On the right 0.88 + 0.5 = 1.38 wraps to
    // 0.38, the red one.
    EXPECT_TRUE(Near(Pixel(W / 8, H / 2), {0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(7 * W / 8, H / 2), {255, 0, 0}));
}

TEST_F(GlDevice, EditedMeshIsUploadedAgain) {
    // Covers the left half only, so the quarter points of the picture tell which version of the
    // mesh was drawn.
    Mesh m = Quad(-2, -1, 0, 1);
    Material mat;
    RenderDevice& d = platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    platform->Present();
    EXPECT_GT(Pixel(W / 4, H / 2)[0], 200);
    EXPECT_LT(Pixel(3 * W / 4, H / 2)[0], 50);
    // Moves the quad to the right half in the same Mesh object, which the device has already drawn
    // once. The count stays at four, so the UVs and triangles still fit. A device that reused its
    // first upload would light the left side again.
    m.SetVertices({{0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}});
    platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    platform->Present();
    EXPECT_LT(Pixel(W / 4, H / 2)[0], 50);
    EXPECT_GT(Pixel(3 * W / 4, H / 2)[0], 200);
}

TEST_F(GlDevice, EveryFrameStartsBlackWithDepthClearedWhateverItsFirstClear) {
    // The previous frame leaves red everywhere and a near quad's depth over the left half.
    Mesh all = Quad(-2, -1, 2, 1);
    Mesh left = Quad(-2, -1, 0, 1);
    Material red;
    red.color = Color{1, 0, 0, 1};
    Material green;
    green.color = Color{0, 1, 0, 1};
    struct Case {
        const char* name;
        bool clearColour, clearDepth;
        // Blue only where the frame cleared its colour itself. In the other cases black is
        // expected, and red would mean that the last frame's picture was still there.
        std::array<int, 3> right; // where nothing is drawn this frame
    } cases[] = {
        {"no clear", false, false, {0, 0, 0}},
        {"depth only", false, true, {0, 0, 0}},
        {"colour and depth", true, true, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        DrawItem near = Item(all, red);
        // Brings the quad to depth 5, nearer than the green quad at depth 10 in the next frame, so
        // any depth left over would hide the green.
        near.model = glm::translate(Mat4(1.0f), Vec3(0, 0, -5));
        d.Draw(near);
        platform->Present();

        platform->BeginRender();
        // For "no clear" the call is left out altogether, so the frame begins with a draw and the
        // reset has to come from elsewhere than Clear.
        if (c.clearColour || c.clearDepth) d.Clear(c.clearColour, Color{0, 0, 1, 1}, c.clearDepth);
        d.Draw(Item(left, green)); // farther than last frame's quad: seen only if depth is reset
        platform->Present();
        EXPECT_TRUE(Near(Pixel(W / 4, H / 2), {0, 255, 0})) << c.name;
        EXPECT_TRUE(Near(Pixel(3 * W / 4, H / 2), c.right)) << c.name;
    }
}

TEST_F(GlDevice, EachDrawGetsItsOwnColourMatrixAndTone) {
    // The same program and mesh drawn with values that alternate, within a frame and across
    // frames: every draw must show its own, none the previous draw's.
    Mesh m = Quad(-1, -1, 0, 1);
    // The quad spans x from -1 to 0, so the two matrices place it at -2 to -1 and at 0 to 1.
    // Columns 8 and 40, at about x = -1.47 and 0.53, fall inside them.
    Material red, blue;
    red.color = Color{1, 0, 0, 1};
    blue.color = Color{0, 0, 1, 1};
    const Mat4 toLeft = glm::translate(Mat4(1.0f), Vec3(-1, 0, 0));
    const Mat4 toRight = glm::translate(Mat4(1.0f), Vec3(1, 0, 0));
    for (int frame = 0; frame < 2; ++frame) {
        // The second frame swaps the colours and tones the right quad, so a value kept from the
        // previous draw or frame shows up as a wrong colour.
        const bool swap = frame == 1;
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        DrawItem a = Item(m, swap ? blue : red);
        a.model = toLeft;
        DrawItem b = Item(m, swap ? red : blue);
        b.model = toRight;
        // Only b sets a tone; a keeps the item's default and is expected pure. In the second frame
        // b is fully toned red, the same (82, 72, 56) as in the film tone test.
        b.tone = swap ? 1.0f : 0.0f;
        d.Draw(a);
        d.Draw(b);
        platform->Present();
        EXPECT_TRUE(Near(Pixel(W / 8, H / 2),
                         swap ? std::array<int, 3>{0, 0, 255} : std::array<int, 3>{255, 0, 0}))
            << frame;
        EXPECT_TRUE(Near(Pixel(5 * W / 8, H / 2),
                         swap ? std::array<int, 3>{82, 72, 56} : std::array<int, 3>{0, 0, 255}))
            << frame;
    }
}

TEST_F(GlDevice, RepeatedDrawSendsNoUniformOrStateAgain) {
    Mesh m = Quad(-2, -1, 2, 1);
    Material mat;
    mat.color = Color{0.5f, 0.5f, 0.5f, 1};
    RenderDevice& d = platform->BeginRender();
    d.Clear(true, Color{0, 0, 0, 1}, true);
    d.Draw(Item(m, mat));
    // A copy of the counters taken after the first draw, so later draws do not change it.
    const RenderCounts first = d.counts();
    // Built as a new item with equal values, so the saving cannot depend on being given the same
    // DrawItem object.
    d.Draw(Item(m, mat));
    platform->Present();
    // The second draw must still happen: only the draw count rises by one, while uniform writes,
    // state changes and mesh uploads stay as they were.
    EXPECT_EQ(d.counts().drawCalls, first.drawCalls + 1);
    EXPECT_EQ(d.counts().uniformWrites, first.uniformWrites);
    EXPECT_EQ(d.counts().stateChanges, first.stateChanges);
    EXPECT_EQ(d.counts().meshUploads, first.meshUploads);
}

TEST_F(GlDevice, OverlayDrawnOnlyWhereItsLayersShowLooksAsDrawnWhole) {
    // A vignette clear in the middle, dust moved and tiled, a scratch wrapping at the edge,
    // over a coloured gradient; drawn split (a plain quad) and whole (the same quad with an
    // extra, unused vertex, which cannot be split). The pictures must match. The split comes
    // first, with every texture new to the device: uploading a slot's texture must not take
    // the main texture's unit.
    auto texture = [](int w, int h, auto alpha) {
        // Builds a texture with four bytes per texel, its colour varying by position and its alpha
        // given by the caller. Red grows by 7 a column and green falls by 5 a row, so a layer
        // sampled from the wrong place or texture changes the picture. At the largest size used,
        // 16 by 16, the values stay between 40 and 200.
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(40 + 7 * x);
                p[1] = static_cast<uint8_t>(200 - 5 * y);
                p[2] = 90;
                p[3] = alpha(x, y);
            }
        return std::make_shared<Texture>(w, h, std::move(px));
    };
    Material film;
    film.shader = ShaderKind::Overlay;
    film.blend = BlendMode::Transparent;
    film.cull = CullMode::Off;
    film.color = Color{1, 1, 1, 0.6f};
    film.mainTexture = texture(16, 8, [](int x, int y) -> uint8_t {
        // Maps texel centres to -1..1 both ways. Next to the middle, u * u + v * v is about 0.02,
        // so alpha is 0. At the left edge beside the middle row it is about 0.89, giving 0.29 *
        // 300, about 88. In a corner it is about 1.64, and the result is capped at 255.
        const float u = (x + 0.5f) / 8 - 1, v = (y + 0.5f) / 4 - 1;
        return u * u + v * v > 0.6f
                   ? static_cast<uint8_t>(std::min(255.0f, 300 * (u * u + v * v - 0.6f)))
                   : 0;
    });
    // Only the first of 16 columns has any alpha, so the scratch is a thin line and the rest of
    // this layer is empty.
    film.SetTexture("_LineTex",
                    texture(16, 1, [](int x, int) -> uint8_t { return x == 0 ? 230 : 0; }));
    film.SetTextureOffset("_LineTex", Vec2(0.01f, 0.3f));
    // Two opaque texels out of 256, so most of this layer is empty too.
    film.SetTexture("_DustTex", texture(16, 16, [](int x, int y) -> uint8_t {
                        return (x == 3 && y == 5) || (x == 12 && y == 11) ? 255 : 0;
                    }));
    // Repeats the dust 2.2 times across and 1.25 times up, so its specks appear in more than one
    // place.
    film.SetTextureScale("_DustTex", Vec2(2.2f, 1.25f));
    film.SetTextureOffset("_DustTex", Vec2(-0.4f, 0.15f));
    Mesh back = Quad(-2, -1, 2, 1);
    // A different colour at each corner makes the background vary everywhere, so an area blended
    // twice or left out shows up in the comparison.
    back.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}});
    Material plain;
    plain.cull = CullMode::Off;
    // Reaches slightly beyond the view of 2 by 1 units on each side, so the film's own edges fall
    // outside the picture.
    Mesh split = Quad(-2.1f, -1.1f, 2.1f, 1.1f);
    Mesh whole = split;
    // Changes only this copy of the mesh. The fifth vertex is in no triangle, so the area covered
    // is the same as for split.
    whole.SetVertices(
        {{-2.1f, -1.1f, 0}, {-2.1f, 1.1f, 0}, {2.1f, 1.1f, 0}, {2.1f, -1.1f, 0}, {0, 0, 0}});
    whole.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    whole.SetTriangles({0, 1, 2, 2, 3, 0});
    std::vector<uint8_t> pictures[2];
    int draws[2] = {};
    // Pass 0 draws the split film and pass 1 the whole one. The order matters because only the
    // first pass meets textures that are new to the device.
    for (int k = 0; k < 2; ++k) {
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        DrawItem b = Item(back, plain);
        // Puts the background at depth 15, behind the film at 10.
        b.model = glm::translate(Mat4(1.0f), Vec3(0, 0, 5));
        d.Draw(b);
        DrawItem f = Item(k == 0 ? split : whole, film);
        f.tone = 0.36f;
        d.Draw(f);
        // Read before Present. The expected 3 and then 2 also mean that the count starts again
        // with each frame; a running total would reach 5.
        draws[k] = d.counts().drawCalls;
        platform->Present();
        int w = 0, h = 0;
        ASSERT_TRUE(platform->gl().ReadPicture(pictures[k], w, h));
    }
    EXPECT_EQ(draws[0], 3); // the background, the vignette alone, every layer
    // The background, and the film in a single draw with all its layers.
    EXPECT_EQ(draws[1], 2);
    int worst = 0;
    // Compares every byte, alpha included. Both pictures come from the same 64 by 32 window, so
    // one index fits both.
    for (size_t i = 0; i < pictures[0].size(); ++i)
        worst = std::max(worst, std::abs(pictures[0][i] - pictures[1][i]));
    // One step out of 255 is allowed for rounding, since the split film reaches the same result
    // through an extra draw.
    EXPECT_LE(worst, 1);
}

} // namespace
