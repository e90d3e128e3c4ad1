// The procedural textures: their sizes, what each must show (the scratch's two lines, clouds
// clear at their border and solid in the middle, the vignette clear in the centre), the same
// pixels on every run, and the bleed that keeps filtered sprite edges from going dark.
#include "tools/texgen/TexturePainter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using texgen::Image;

// A pixel is four floats, colour at 0 to 2 and alpha at 3, so every transparency check in this
// file reads index 3.
float Alpha(const Image& img, int x, int y) {
    return img.At(x, y)[3];
}

TEST(TexturePainter, EveryTextureHasItsSizeAndIsTheSameOnEveryRun) {
    struct Case {
        const char* name;
        int w, h;
    } cases[] = {{"FilmScratch", 256, 1}, {"FilmDust", 512, 512}, {"FilmVignette", 256, 144},
                 {"CloudBig", 256, 128},  {"CloudWide", 384, 64}, {"CloudSmall", 128, 68},
                 {"SoftDisc", 64, 64},    {"Disc", 64, 64},       {"SmokePuff", 64, 64}};
    // A texture added to AllTextures without a row here, or dropped from it, fails at this count,
    // before any row is painted.
    ASSERT_EQ(texgen::AllTextures().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image a = texgen::Paint(c.name), b = texgen::Paint(c.name);
        EXPECT_EQ(a.width, c.w);
        EXPECT_EQ(a.height, c.h);
        // Compared with no tolerance: any random state carried over from the first Paint to the
        // second would show up as a differing float.
        EXPECT_EQ(a.rgba, b.rgba);
    }
    EXPECT_THROW(texgen::Paint("Nothing"), std::invalid_argument);
}

TEST(TexturePainter, TheScratchStripHasABrightAndADarkLineOnClearFilm) {
    Image s = texgen::FilmScratch();
    int clear = 0;
    for (int x = 0; x < s.width; ++x)
        clear += Alpha(s, x, 0) == 0;
    // The strip is 256 wide, so more than 240 clear columns leaves at most 15 for both lines
    // together, soft edges included.
    EXPECT_GT(clear, 240);
    EXPECT_GT(Alpha(s, 80, 0), 0.9f);
    EXPECT_GT(s.At(80, 0)[0], 0.95f); // bright
    EXPECT_GT(Alpha(s, 183, 0), 0.5f);
    EXPECT_LT(s.At(183, 0)[0], 0.3f); // dark
}

TEST(TexturePainter, CloudsAreClearAtTheBorderAndSolidInTheMiddle) {
    for (const char* name : {"CloudBig", "CloudWide", "CloudSmall"}) {
        SCOPED_TRACE(name);
        Image c = texgen::Paint(name);
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(Alpha(c, x, 0), 0);
            EXPECT_EQ(Alpha(c, x, c.height - 1), 0);
        }
        for (int y = 0; y < c.height; ++y) {
            EXPECT_EQ(Alpha(c, 0, y), 0);
            EXPECT_EQ(Alpha(c, c.width - 1, y), 0);
        }
        // The multiplication must come first, since 6 / 10 alone is 0 in integers. For CloudSmall
        // 68 * 6 / 10 is 408 / 10, row 40, a little past the middle row.
        EXPECT_GT(Alpha(c, c.width / 2, c.height * 6 / 10), 0.95f);
        EXPECT_GT(c.At(c.width / 2, c.height / 2)[0], 0.8f); // white, not grey
    }
}

TEST(TexturePainter, TheVignetteDarkensOnlyTowardTheCorners) {
    Image v = texgen::FilmVignette();
    EXPECT_EQ(Alpha(v, v.width / 2, v.height / 2), 0);
    EXPECT_GT(Alpha(v, 0, 0), 0.8f);
    EXPECT_GT(Alpha(v, v.width - 1, v.height - 1), 0.8f);
}

TEST(TexturePainter, BleedGivesClearPixelsTheirNearestColourAndKeepsThemClear) {
    // No clear pixel ties between its two sources: x 2 is one step from x 1 and two from x 4, and
    // x 3 the reverse. Blue tells the sources apart at x 3, being 1 from x 4 but only 0.25 from x
    // 1.
    Image img(5, 1);
    float* p = img.At(1, 0);
    p[0] = 1, p[1] = 0.5f, p[2] = 0.25f, p[3] = 1;
    float* q = img.At(4, 0);
    q[0] = 0, q[1] = 0, q[2] = 1, q[3] = 0.5f;
    texgen::Bleed(img);
    EXPECT_FLOAT_EQ(img.At(0, 0)[0], 1); // from x 1
    EXPECT_FLOAT_EQ(img.At(2, 0)[1], 0.5f);
    EXPECT_FLOAT_EQ(img.At(3, 0)[2], 1); // from x 4, the nearer
    for (int x : {0, 2, 3})
        EXPECT_EQ(Alpha(img, x, 0), 0);
    Image empty(3, 3);
    texgen::Bleed(empty); // nothing visible: nothing to spread
    EXPECT_EQ(empty.rgba, Image(3, 3).rgba);
}

TEST(TexturePainter, APictureSurvivesAWriteAndARead) {
    skyreel_test::TempFolder dir;
    Image d = texgen::Disc();
    const std::string file = (dir / "Disc.png").string();
    std::string error;
    ASSERT_TRUE(texgen::WritePng(d, file, &error)) << error;
    Image back;
    ASSERT_TRUE(texgen::ReadPng(file, back, &error)) << error;
    ASSERT_EQ(back.width, 64);
    // The picture is held in floats, so the read value may differ by rounding; the tolerance is
    // one step of an 8-bit channel.
    EXPECT_NEAR(back.At(32, 32)[3], d.At(32, 32)[3], 1 / 255.0f);
    EXPECT_FALSE(texgen::ReadPng((dir / "none.png").string(), back, &error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
}

} // namespace
