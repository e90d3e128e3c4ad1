// Text meshes: glyph quads concatenated with their triangles offset, every vertex in the
// renderer's colour, colour and alpha rewritten only on change, round text bent on the mesh.
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "support/RuntimeFixture.h"
#include "text/RoundText.h"
#include "text/UIText.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

using engine::Color;
using engine::Vec3;

class UITextRendererTest : public RuntimeFixture {
protected:
    // The font is in place before the text component exists, so the first setText already has
    // glyphs to build from. The object owns the components, and the fixture keeps plain pointers
    // to them.
    void SetUp() override {
        engine::GameObject* o = rt.CreateObject("Label");
        holder = o->AddComponent<engine::MeshFilter>();
        renderer = o->AddComponent<UITextRenderer>();
        auto font = std::make_shared<UIFont>();
        font->offset = 32;
        renderer->SetFont(font);
        text = o->AddComponent<UIText>();
    }
    // Asks the holder each time, so a check made after a text change sees the current mesh. The
    // holder must have one.
    const engine::Mesh& mesh() const { return *holder->sharedMesh(); }

    engine::MeshFilter* holder = nullptr;
    UITextRenderer* renderer = nullptr;
    UIText* text = nullptr;
};

TEST_F(UITextRendererTest, ThreeGlyphsMakeTwelveVerticesAndOffsetTriangles) {
    text->setText("abc");
    ASSERT_TRUE(holder->sharedMesh());
    EXPECT_EQ(mesh().vertices().size(), 12u);
    EXPECT_EQ(mesh().uv().size(), 12u);
    // Glyph k owns vertices 4k to 4k + 3, so its triangles are 0, 1, 2, 2, 3, 0 with 4k added.
    EXPECT_EQ(mesh().triangles(),
              (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    EXPECT_EQ(text->text(), "abc");
}

TEST_F(UITextRendererTest, EveryVertexTakesTheColourAndEqualWritesTouchNothing) {
    renderer->colorSource = Color{0.2f, 0.4f, 0.6f, 1};
    text->setText("hi");
    for (const Color& c : mesh().colors())
        EXPECT_FLOAT_EQ(c.g, 0.4f);
    text->setAlpha(0.5f);
    // Taken after the first change to 0.5, so that only the two equal writes that follow are
    // measured.
    const uint64_t version = mesh().version();
    text->setAlpha(0.5f);
    // Equal in all four parts, because the alpha set above is already part of the current colour.
    text->setColor(Color{0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_EQ(mesh().version(), version);
    text->setColor(Color{1, 0, 0, 0.5f});
    EXPECT_GT(mesh().version(), version);
    // Two glyphs of four corners each: recolouring must neither add nor drop entries.
    ASSERT_EQ(mesh().colors().size(), 8u);
    for (const Color& c : mesh().colors()) {
        EXPECT_FLOAT_EQ(c.r, 1);
        EXPECT_FLOAT_EQ(c.a, 0.5f);
    }
    // The renderer's own colour list keeps the same length as the mesh's vertices.
    EXPECT_EQ(renderer->colors.size(), 8u);
}

TEST_F(UITextRendererTest, AnEmptyTextAfterALongOneLeavesNoGlyph) {
    text->setText("a long line of text");
    // Keeps a handle on the mesh of the long text, so it can still be looked at after the text
    // changes.
    auto old = holder->sharedMesh();
    text->setText("");
    EXPECT_TRUE(holder->sharedMesh()->vertices().empty());
    EXPECT_TRUE(old->vertices().empty()); // whoever holds the old mesh sees it emptied
}

TEST_F(UITextRendererTest, WithoutAFontTheOldMeshStays) {
    text->setText("ab");
    // The font object and the font field are both cleared, which leaves the renderer nothing to
    // take glyphs from.
    renderer->SetFont(nullptr);
    renderer->font.clear();
    text->setText("abcdef");
    // The 8 vertices are the two glyphs of "ab". The new string is stored all the same, so text
    // and mesh differ here.
    EXPECT_EQ(mesh().vertices().size(), 8u);
    EXPECT_EQ(text->text(), "abcdef");
}

TEST_F(UITextRendererTest, RoundTextBendsTheTextMeshOverHalfACircle) {
    // Glyph width = font size × kerning; 4 glyphs of width 2π × 10 / 4 give a line whose first
    // and last vertex are 2π × 10 apart.
    auto font = std::make_shared<UIFont>();
    font->offset = 32;
    font->kerning = 1;
    renderer->SetFont(font);
    // About 15.71, so four glyphs add up to 62.83, which is half the circumference of a circle of
    // radius 20.
    renderer->fontSize = 2 * std::numbers::pi_v<float> * 10 / 4;
    renderer->spaceWidth = 0;
    renderer->anchor = TextParser::Anchor::Bottom;
    text->setText("abcd");
    // A copy, because Apply overwrites the vertices and the expected values need the flat heights.
    const std::vector<Vec3> flat = mesh().vertices();
    ASSERT_NEAR(flat.back().x - flat.front().x, 2 * std::numbers::pi_v<float> * 10, 1e-3f);
    auto* round = rt.CreateObject("Round")->AddComponent<RoundText>();
    // The bending component sits on another object and works on whatever holder it is pointed at,
    // here the text's own.
    round->meshFilter = holder;
    round->radius = 20;
    round->Apply();
    const Vec3 first = mesh().vertices().front(), last = mesh().vertices().back();
    // The first vertex ends up at -90 degrees, where its height above the line adds to the radius
    // and so pushes it further left. The last one mirrors it on the right.
    EXPECT_NEAR(first.x, -(20 + flat.front().y), 1e-3f);
    EXPECT_NEAR(first.y, -20, 1e-3f);
    EXPECT_NEAR(last.x, 20 + flat.back().y, 1e-3f);
    EXPECT_NEAR(last.y, -20, 1e-3f);
}

class UITextRendererFonts : public RuntimeFixture {};

TEST_F(UITextRendererFonts, BakedFontsLoadFromTheirResourcePath) {
    // The roots must be set before the first load, since the paths below are relative to them.
    engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    for (const char* path : {"fonts/Body", "fonts/Title"}) {
        auto font = UITextRenderer::LoadFont(path);
        ASSERT_TRUE(font) << path;
        // An offset of 32 makes the space cell 0, which the layout of the glyph cells depends on.
        EXPECT_EQ(font->offset, 32) << path;
        auto material = UITextRenderer::FontMaterial(path);
        ASSERT_TRUE(material) << path;
        EXPECT_TRUE(material->mainTexture && material->mainTexture->valid());
        EXPECT_TRUE(material->transparent());
    }
    // A font that does not exist gives an empty result here, not an exception.
    EXPECT_FALSE(UITextRenderer::LoadFont("fonts/Missing"));
}

} // namespace
