// Sprites and their animations: the quad's edits, the flash sheet's frames and timing, and the
// colour fade with and without a loop.
#include "world/Sprite.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/RuntimeFixture.h"
#include "world/SpiteFlashAnimation.h"
#include "world/SpriteColorAnimation.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

class SpriteTest : public RuntimeFixture {
protected:
    Sprite* MakeSprite(Vec2 size = {1, 1}) {
        engine::GameObject* o = rt.CreateObject("Sprite");
        // Kept inactive while it is put together: the quad is built on waking, so the size and the
        // animation fields must be set before a test activates the object.
        o->SetActive(false);
        o->AddComponent<engine::MeshFilter>();
        o->AddComponent<engine::MeshRenderer>();
        auto* s = o->AddComponent<Sprite>();
        s->size = size;
        return s;
    }
    template <class A>
    A* Animate(Sprite* s) {
        // The animation sits on the sprite's own object, and its reference to the sprite is set by
        // hand. Call this before activation, so that the start finds the reference.
        auto* a = s->gameObject().template AddComponent<A>();
        a->sprite = s;
        return a;
    }
    // A frame that counts no time: starts run, no physics step.
    void StartPoint() { Frame(0); }
    // Visibility is the renderer's switch. The object itself stays active while its sprite is
    // hidden, so its animation can go on running.
    static bool Shown(Sprite* s) { return s->meshRendererCache()->enabled(); }
    // The corners run 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right, in the texture
    // coordinates as in the vertices.
    static Vec2 UV(Sprite* s, int i) { return s->mesh->uv()[static_cast<size_t>(i)]; }
};

TEST_F(SpriteTest, TheQuadIsItsOwnAndTakesSizeColourAndTextureWindow) {
    Sprite* s = MakeSprite({2, 1});
    s->gameObject().SetActive(true);
    auto* filter = s->GetComponent<engine::MeshFilter>();
    // The filter holds the very mesh the sprite edits, so later changes to size, colour and window
    // show without assigning it again.
    ASSERT_EQ(filter->sharedMesh(), s->mesh);
    ASSERT_EQ(s->mesh->vertices().size(), 4u);
    EXPECT_EQ(s->mesh->vertices()[0], Vec3(-1, -0.5f, 0)); // bottom-left
    EXPECT_EQ(s->mesh->vertices()[2], Vec3(1, 0.5f, 0));   // top-right
    s->SetSize({4, 3});
    EXPECT_EQ(s->mesh->vertices()[1], Vec3(-2, 1.5f, 0)); // top-left
    EXPECT_EQ(s->mesh->vertices()[3], Vec3(2, -1.5f, 0)); // bottom-right
    // The window is left, bottom, width, height: the right edge is 0.25 + 0.25 = 0.5 and the top
    // is 0.5 + 0.5 = 1.
    s->UpdateUV({0.25f, 0.5f, 0.25f, 0.5f});
    EXPECT_EQ(UV(s, 0), Vec2(0.25f, 0.5f));
    EXPECT_EQ(UV(s, 1), Vec2(0.25f, 1));
    EXPECT_EQ(UV(s, 2), Vec2(0.5f, 1));
    EXPECT_EQ(UV(s, 3), Vec2(0.5f, 0.5f));
    s->SetColor({1, 0.5f, 0, 0.5f});
    for (const Color& c : s->mesh->colors())
        EXPECT_EQ(c, Color(1, 0.5f, 0, 0.5f));
    s->SetVisibility(false);
    EXPECT_FALSE(Shown(s));
}

TEST_F(SpriteTest, TwoSpritesNeverShareAQuad) {
    Sprite* a = MakeSprite();
    Sprite* b = MakeSprite();
    a->gameObject().SetActive(true);
    b->gameObject().SetActive(true);
    a->SetColor({1, 0, 0, 1});
    EXPECT_NE(a->mesh, b->mesh);
    // White is the colour of an untouched quad, so the red given to the other sprite has not
    // leaked into this one.
    EXPECT_EQ(b->mesh->colors()[0], Color(1, 1, 1, 1));
}

// A pool's spare builds its quad at load; woken, it is the same quad a sprite never prepared would
// have, or a new one when its size was changed in between.
TEST_F(SpriteTest, AQuadPreparedAheadIsTakenOnlyWhileTheSizeIsTheSame) {
    Sprite* same = MakeSprite({2, 1});
    same->PrepareAhead();
    EXPECT_EQ(same->mesh, nullptr); // nothing shows before the wake-up
    Sprite* resized = MakeSprite({2, 1});
    resized->PrepareAhead();
    // The size changes after the quad was prepared, so the prepared one, with its corner at (1,
    // 0.5), no longer fits and must not be used on waking.
    resized->size = {4, 2};
    same->gameObject().SetActive(true);
    resized->gameObject().SetActive(true);
    for (Sprite* s : {same, resized}) {
        ASSERT_NE(s->mesh, nullptr);
        EXPECT_EQ(s->GetComponent<engine::MeshFilter>()->sharedMesh(), s->mesh);
        // The sprite keeps its own arrays beside the mesh. Whichever way the quad was made, they
        // must agree with it, or a later edit would start from the wrong data.
        EXPECT_EQ(s->vertices, s->mesh->vertices());
        EXPECT_EQ(s->colors, s->mesh->colors());
        EXPECT_EQ(s->uv, s->mesh->uv());
    }
    EXPECT_EQ(same->mesh->vertices()[2], Vec3(1, 0.5f, 0));
    EXPECT_EQ(resized->mesh->vertices()[2], Vec3(2, 1, 0));
    EXPECT_NE(same->mesh, resized->mesh);
}

TEST_F(SpriteTest, AFlashSheetCountsItsFramesFromTheTopLeft) {
    Sprite* s = MakeSprite();
    auto* flash = Animate<SpiteFlashAnimation>(s);
    // A frame's share of the sheet: 1 / 0.25 = 4 columns and 1 / 0.5 = 2 rows, so 8 frames.
    flash->offset = {0.25f, 0.5f};
    s->gameObject().SetActive(true);
    Frames(1); // start: the sheet is measured, frame 0 shown, the sprite hidden
    EXPECT_EQ(flash->cols, 4);
    EXPECT_EQ(flash->rows, 2);
    EXPECT_EQ(flash->frames, 8);
    EXPECT_FALSE(Shown(s));
    EXPECT_EQ(UV(s, 0), Vec2(0, 0.5f)); // frame 0: the top row
    struct Case {
        int frame;
        Vec2 bottomLeft;
    };
    // Frame 5 is column 1 of the second row. Rows count downwards while v grows upwards, so its
    // bottom edge is 1 - 2 * 0.5 = 0. Frame 13 wraps round the 8 frames to 5 and gives the same
    // window.
    for (Case c : {Case{1, {0.25f, 0.5f}}, Case{3, {0.75f, 0.5f}}, Case{4, {0, 0}},
                   Case{5, {0.25f, 0}}, Case{13, {0.25f, 0}}}) {
        SCOPED_TRACE(c.frame);
        flash->SetFrame(c.frame);
        EXPECT_EQ(UV(s, 0), c.bottomLeft);
        EXPECT_EQ(UV(s, 2), c.bottomLeft + Vec2(0.25f, 0.5f));
    }
}

TEST_F(SpriteTest, AMuzzleFlashShowsAFrameAStepAndHidesAfterItsTime) {
    Sprite* s = MakeSprite();
    auto* flash = Animate<SpiteFlashAnimation>(s);
    flash->offset = {0.25f, 1};
    flash->time = 0.07f;
    s->gameObject().SetActive(true);
    Frames(1);
    flash->Play();
    // Play shows the sprite at once, without waiting for a frame.
    EXPECT_TRUE(Shown(s));
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        SCOPED_TRACE(frame);
        EXPECT_TRUE(Shown(s));
        // The first frame after Play still shows picture 0. Each later one moves a quarter of the
        // sheet to the right, up to 0.75.
        EXPECT_FLOAT_EQ(UV(s, 0).x, 0.25f * static_cast<float>(frame));
    }
    Frames(1); // 0.08 s played: past its time
    EXPECT_FALSE(Shown(s));
    EXPECT_FALSE(flash->playing);
}

TEST_F(SpriteTest, AColourFadeHidesAtItsEndOrStartsAgainWhenItLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        Sprite* s = MakeSprite();
        auto* fade = Animate<SpriteColorAnimation>(s);
        fade->firstColor = {1, 1, 1, 1};
        fade->secondColor = {1, 0, 0, 0};
        fade->time = 0.05f;
        fade->loop = loop;
        fade->playAtStart = true;
        s->gameObject().SetActive(true);
        StartPoint();
        EXPECT_TRUE(Shown(s));
        EXPECT_EQ(s->mesh->colors()[0], Color(1, 1, 1, 1));
        Frames(1);
        // After 0.02 of 0.05 s the fade is 40 percent done, so green has gone from 1 to 0.6.
        EXPECT_NEAR(s->mesh->colors()[0].g, 0.6f, 1e-5f);
        Frames(2); // 0.06 s: past the end, on the second colour
        // The fade stops at the second colour: 0.06 s must not carry it beyond the end.
        EXPECT_EQ(s->mesh->colors()[0], Color(1, 0, 0, 0));
        // The end is acted on one frame after the last colour was shown: the sprite is hidden, or
        // the loop begins again.
        Frames(1);
        EXPECT_EQ(Shown(s), loop);
        EXPECT_EQ(fade->playing, loop);
        if (loop) {
            Frames(1); // the fade starts over from the first colour
            // The same 0.6 as after the first frame: the new round begins at zero and does not
            // carry over the 0.01 s by which the last one overran.
            EXPECT_NEAR(s->mesh->colors()[0].g, 0.6f, 1e-5f);
        }
    }
}

TEST_F(SpriteTest, AColourAnimationNotPlayedAtStartHidesItsSprite) {
    Sprite* s = MakeSprite();
    // The fields keep their defaults, so nothing asks the fade to play at the start, and the start
    // hides the sprite.
    Animate<SpriteColorAnimation>(s);
    s->gameObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(Shown(s));
}

TEST_F(SpriteTest, CheckerRefusesAFlashWithoutSpriteOrWithAnEmptyFrame) {
    Sprite* s = MakeSprite();
    // Added directly and not through Animate, so that the sprite reference is still empty for the
    // first check.
    auto* flash = s->gameObject().AddComponent<SpiteFlashAnimation>();
    EXPECT_EQ(engine::TypeInfo::Validate(*flash).size(), 1u); // no sprite
    flash->sprite = s;
    EXPECT_TRUE(engine::TypeInfo::Validate(*flash).empty());
    // A frame of zero width gives no usable number of columns, which is reported as a single
    // problem.
    flash->offset = {0, 1};
    EXPECT_EQ(engine::TypeInfo::Validate(*flash).size(), 1u);
    // At run time such a sheet is a single frame.
    s->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(flash->frames, 1);
}

} // namespace
