// Render and sound assets by resource path: PNG textures (rows kept bottom first), WAV clips,
// material and mesh files, and the errors of bad ones.

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/MeshLoader.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own resource folder with one good image in it. The roots and the error list
// are static and outlive a test, so SetUp and TearDown both reset them and no test sees the files
// or errors of another.
class RenderAssetsTest : public RuntimeFixture {
protected:
    void SetUp() override {
        fs::create_directories(root / "resources" / "Textures");
        fs::create_directories(root / "resources" / "Materials");
        fs::create_directories(root / "resources" / "Meshes");
        fs::create_directories(root / "resources" / "Sounds");
        // 2 × 2: bottom row red, green; top row blue, white.
        std::vector<uint8_t> px = {255, 0, 0,   255, 0,   255, 0,   255,
                                   0,   0, 255, 255, 255, 255, 255, 128};
        // Writes the rows in the order of the array, bottom row first. The four pixels all differ,
        // so a flip or a swap of columns would show, and the alpha of 128 in the last one checks
        // that alpha survives too.
        ASSERT_TRUE(WritePng((root / "resources/Textures/Quad.png").string(), 2, 2, px));
        Resources::SetQuiet(true);
        Resources::ClearErrors();
        Resources::SetRoots({root});
    }
    void TearDown() override {
        Resources::SetRoots({});
        Resources::ClearErrors();
        Resources::SetQuiet(false);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a test loads it. It creates no folders; the subfolder must be one that SetUp made.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(root / "resources" / rel) << text;
    }

    // Must stay above root, which is initialised from it: members are built in the order they are
    // declared.
    skyreel_test::TempFolder folder;
    const fs::path root = folder.path;
};

TEST_F(RenderAssetsTest, PngKeepsItsBottomRowFirst) {
    auto t = Resources::LoadAsset<Texture>("Textures/Quad");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(t->GetPixel(1, 0).g, 1.0f);
    EXPECT_EQ(t->GetPixel(0, 1).b, 1.0f);
    EXPECT_NEAR(t->GetPixel(1, 1).a, 128 / 255.0f, 1e-6f);
    // A second load of the same path must return the same pointer, not an equal copy, so materials
    // that name one texture share it.
    EXPECT_EQ(t, Resources::LoadAsset<Texture>("Textures/Quad")) << "the same object every time";
    EXPECT_FALSE(Resources::LoadAsset<AudioClip>("Textures/Quad")) << "not a sound";
}

// Quad.png with the bytes after its first data chunk's tag overwritten: the header still reads,
// the pixels do not.
std::string BrokenPixels(const fs::path& png) {
    // Opened as binary so that no byte is changed on the way. In a PNG the header chunk with the
    // size comes before the image data, which is why the size can still be read afterwards.
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = bytes.find("IDAT");
    if (at == std::string::npos) return "";
    // Skips the four letters of the tag and overwrites the next eight bytes, or fewer if the file
    // ends first. These open the compressed stream, and 0xA5 is no valid start for one, so
    // unpacking fails at once.
    for (size_t i = at + 4; i < bytes.size() && i < at + 12; ++i)
        bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

TEST_F(RenderAssetsTest, PixelsAreDecodedAtFirstUseAndBrokenOnesAreReportedThenNamingTheFile) {
    auto good = Resources::LoadAsset<Texture>("Textures/Quad");
    ASSERT_TRUE(good);
    // Must come before any call that needs pixels or size, as such a call decodes the image; the
    // GetPixel below is what turns this to true.
    EXPECT_FALSE(good->decoded()) << "nothing drawn, nothing decoded";
    EXPECT_EQ(good->GetPixel(1, 0).g, 1.0f);
    EXPECT_TRUE(good->decoded());

    const std::string broken = BrokenPixels(root / "resources/Textures/Quad.png");
    ASSERT_FALSE(broken.empty());
    std::ofstream(root / "resources/Textures/Broken.png", std::ios::binary) << broken;
    auto t = Resources::LoadAsset<Texture>("Textures/Broken");
    ASSERT_TRUE(t) << "the header is sound";
    EXPECT_TRUE(Resources::errors().empty());
    // The first question about the broken texture triggers the decode, which fails. Until then the
    // error list is empty, and afterwards the texture reports itself invalid with a width of 0.
    EXPECT_FALSE(t->valid()); // nothing to draw
    EXPECT_EQ(t->width(), 0);
    ASSERT_EQ(Resources::errors().size(), 1u);
    EXPECT_EQ(Resources::errors()[0].file, "resources/Textures/Broken.png");
    EXPECT_NE(Resources::errors()[0].message.find("cannot decode image"), std::string::npos)
        << Resources::errors()[0].Format();
    // The failure is remembered: asking again must not decode again and add a second entry, or a
    // texture used in every frame would fill the list.
    EXPECT_FALSE(t->valid());
    EXPECT_EQ(Resources::errors().size(), 1u) << "told once";

    // What is no image at all is refused at load, as before.
    Write("Textures/Text.png", "not an image");
    // Drops the error of the broken image, so the single entry expected below can only come from
    // the text file.
    Resources::ClearErrors();
    EXPECT_FALSE(Resources::LoadAsset<Texture>("Textures/Text"));
    ASSERT_EQ(Resources::errors().size(), 1u);
    EXPECT_EQ(Resources::errors()[0].file, "resources/Textures/Text.png");
}

TEST_F(RenderAssetsTest, DecodingAheadGivesTheSamePixelsAndTheSameErrors) {
    // Switched on before the first load, since it is loading that hands an image over for
    // decoding.
    Texture::SetDecodeAhead(true);
    const std::string broken = BrokenPixels(root / "resources/Textures/Quad.png");
    std::ofstream(root / "resources/Textures/Broken.png", std::ios::binary) << broken;
    // Several at once, so workers and the main thread both take some.
    std::vector<std::shared_ptr<Texture>> quads;
    for (int i = 0; i < 8; ++i) {
        // Each copy gets a path of its own. Loading one path eight times would return one shared
        // object and leave just a single image to decode.
        fs::copy_file(root / "resources/Textures/Quad.png",
                      root / ("resources/Textures/Quad" + std::to_string(i) + ".png"));
        quads.push_back(Resources::LoadAsset<Texture>("Textures/Quad" + std::to_string(i)));
    }
    auto bad = Resources::LoadAsset<Texture>("Textures/Broken");
    // The switch is static, so it is turned off again before the checks, where a failed assertion
    // could leave the test early and keep it on for the next one.
    Texture::SetDecodeAhead(false);
    for (auto& q : quads) {
        ASSERT_TRUE(q);
        EXPECT_EQ(q->width(), 2);
        EXPECT_EQ(q->GetPixel(0, 1).b, 1.0f);
        EXPECT_NEAR(q->GetPixel(1, 1).a, 128 / 255.0f, 1e-6f);
    }
    ASSERT_TRUE(bad);
    // Asked before the errors are counted, because it is this question that brings out a failed
    // decode; the result must match the test without decoding ahead, one entry naming the file.
    EXPECT_FALSE(bad->valid());
    ASSERT_EQ(Resources::errors().size(), 1u);
    EXPECT_EQ(Resources::errors()[0].file, "resources/Textures/Broken.png");
}

TEST_F(RenderAssetsTest, MaterialFileWithSlots) {
    // Leaves some fields short on purpose: the colour has three numbers and must get alpha 1, and
    // the second slot has a name but no texture and must still be kept.
    Write("Materials/Film.material", R"({
        "shader": "Overlay", "blend": "Transparent", "cull": "Off", "color": [1, 0.5, 1],
        "mainTexture": "Textures/Quad", "mainTextureScale": [2, 3],
        "textures": [{"name": "_LineTex", "texture": "Textures/Quad", "offset": [0.25, 0]},
                     {"name": "_DustTex"}]
    })");
    auto m = Resources::LoadAsset<Material>("Materials/Film");
    // The list is checked for being empty first, as reading its first entry would otherwise be
    // undefined when the load fails without an error.
    ASSERT_TRUE(m) << (Resources::errors().empty() ? "" : Resources::errors()[0].Format());
    EXPECT_EQ(m->shader, ShaderKind::Overlay);
    EXPECT_TRUE(m->transparent());
    EXPECT_EQ(m->cull, CullMode::Off);
    EXPECT_EQ(m->color, (Color{1, 0.5f, 1, 1}));
    EXPECT_EQ(m->mainTexture, Resources::LoadAsset<Texture>("Textures/Quad"));
    EXPECT_EQ(m->mainTextureScale, Vec2(2, 3));
    ASSERT_EQ(m->slots().size(), 2u);
    EXPECT_EQ(m->slots()[0].name, "_LineTex");
    EXPECT_EQ(m->GetTextureOffset("_LineTex"), Vec2(0.25f, 0));
    EXPECT_FALSE(m->GetTexture("_DustTex"));
    // The main texture can also be reached by name, through the same call as the slots, though it
    // is not counted among the two slots.
    EXPECT_EQ(m->GetTexture("_MainTex"), m->mainTexture);
}

TEST_F(RenderAssetsTest, BadFilesAreRefusedWithThePlace) {
    // Each case holds a piece of the message that must appear: the place in the file, the missing
    // asset or the kind of error. In the first mesh, index 1 is out of range because there is one
    // vertex; 1e309 is more than a double can hold.
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    } cases[] = {
        {"Materials/A.material", R"({"shader": "Glow"})", "/shader"},
        {"Materials/B.material", R"({"colour": [1, 1, 1]})", "/colour: unknown field"},
        {"Materials/C.material", R"({"mainTexture": "Textures/Missing"})", "Textures/Missing"},
        {"Materials/D.material", R"({"textures": [{"texture": "Textures/Quad"}]})", "/textures/0"},
        {"Meshes/E.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "/triangles"},
        {"Meshes/F.mesh", R"({"vertices": [[0, 0]]})", "/vertices/0"},
        {"Meshes/G.mesh", R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})",
         "one entry per vertex"},
        {"Meshes/H.mesh", R"({"vertices": [[0, 0, 0]],)", "parse"},
        {"Meshes/I.mesh", R"({"vertices": [[0, 0, 1e309]]})", "number overflow"},
        {"Materials/J.material", R"({"color": [1, 1, -1e400]})", "number overflow"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        // Cleared for each case, so a message left by the one before cannot satisfy the search
        // below.
        Resources::ClearErrors();
        // Assets are loaded by path without extension, so "Materials/A.material" becomes
        // "Materials/A"; the extension then picks the type to load.
        std::string path = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
        bool isMesh = std::string(c.file).find(".mesh") != std::string::npos;
        // Both branches are converted to the common base, since the two sides of ?: need one type.
        std::shared_ptr<Asset> a =
            isMesh ? std::shared_ptr<Asset>(Resources::LoadAsset<Mesh>(path))
                   : std::shared_ptr<Asset>(Resources::LoadAsset<Material>(path));
        EXPECT_FALSE(a) << c.file;
        // All messages are joined because a refusal may leave more than one entry, and the
        // expected text may be in any of them.
        std::string all;
        for (auto& e : Resources::errors())
            all += e.Format() + "\n";
        EXPECT_NE(all.find(c.says), std::string::npos) << c.file << " said: " << all;
        EXPECT_NE(all.find(c.file), std::string::npos) << c.file << " said: " << all;
    }
}

TEST_F(RenderAssetsTest, MeshFileWithColoursAndBounds) {
    // Mixes colours of three and four numbers in one list: the first must get alpha 1 while the
    // second keeps its 0.5. The third vertex alone has a z above 0 and so sets the depth of the
    // bounds.
    Write("Meshes/Tri.mesh", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 2]],
        "colors": [[1, 0, 0], [0, 1, 0, 0.5], [0, 0, 1]], "triangles": [0, 1, 2]})");
    auto m = Resources::LoadAsset<Mesh>("Meshes/Tri");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->triangles().size(), 3u);
    EXPECT_EQ(m->colors()[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(m->colors()[1].a, 0.5f);
    EXPECT_EQ(m->bounds().max, Vec3(1, 1, 2));
}

} // namespace

// A device re-uploads a mesh whose version moved: an edit that changes nothing must not move
// it (the health bars and fades set their lists every frame), one that changes anything must,
// and the bounds follow the vertices whichever way they are set.
TEST(MeshEdits, VersionMovesOnlyWhenAListChanges) {
    Mesh m;
    m.SetVertices(std::vector<Vec3>{{0, 0, 0}, {1, 2, 0}});
    m.SetUV(std::vector<Vec2>{{0, 0}, {1, 1}});
    m.SetColors(std::vector<Color>{Color(1, 1, 1, 1), Color(1, 1, 1, 1)});
    // Separate containers with equal values, one of them an array, so the mesh has to compare
    // contents; comparing addresses or counting calls would move the version.
    const std::vector<Vec3> same{{0, 0, 0}, {1, 2, 0}};
    const std::array<Vec2, 2> sameUV{{{0, 0}, {1, 1}}};
    uint64_t v = m.version();
    m.SetVertices(same);
    m.AssignUV(sameUV);
    m.SetColors(std::vector<Color>{Color(1, 1, 1, 1), Color(1, 1, 1, 1)});
    EXPECT_EQ(m.version(), v) << "nothing changed";

    // The edits run one after another on the same mesh, so each must differ from what the one
    // before left. The second changes x from 1 to 5 and keeps the y of 3 set by the first.
    struct Edit {
        const char* what;
        std::function<void(Mesh&)> apply;
    };
    const Edit edits[] = {
        {"a vertex",
         [](Mesh& x) {
             x.AssignVertices(std::vector<Vec3>{{0, 0, 0}, {1, 3, 0}});
         }},
        {"a vertex moved out",
         [](Mesh& x) {
             x.SetVertices(std::vector<Vec3>{{0, 0, 0}, {5, 3, 0}});
         }},
        {"one more uv",
         [](Mesh& x) {
             x.SetUV(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 0}});
         }},
        {"an alpha",
         [](Mesh& x) {
             x.AssignColors(std::vector<Color>{Color(1, 1, 1, 0.5f), Color(1, 1, 1, 1)});
         }},
    };
    for (const Edit& e : edits) {
        // Read afresh before each edit, so that one edit's step cannot hide another that fails to
        // move the version.
        v = m.version();
        e.apply(m);
        EXPECT_GT(m.version(), v) << e.what;
    }
    // The value comes from the second edit; the later changes to texture coordinates and colours
    // must leave the bounds alone.
    EXPECT_EQ(m.bounds().max.x, 5) << "bounds follow the vertices";
    EXPECT_EQ(m.bounds().max.y, 3);
}
