// The world-space bar over a damaged target: a strip of quads whose lost share turns to the
// second colour from its left end, column by column.
#include "combat/DynamicLinearBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class DynamicLinearBarTest : public RuntimeFixture {};

TEST_F(DynamicLinearBarTest, LostShareGrowsFromTheLeftInWholeColumns) {
    GameObject* o = rt.CreateObject("Bar");
    o->SetActive(false);
    o->AddComponent<MeshFilter>();
    auto* bar = o->AddComponent<DynamicLinearBar>();
    bar->barSize = {2, 0.5f};
    bar->segments = 8;
    o->SetActive(true); // built when the object comes alive
    const Mesh& mesh = o->GetComponent<MeshFilter>()->mesh();
    ASSERT_EQ(mesh.vertices().size(), 18u);
    EXPECT_EQ(mesh.triangles().size(), 48u);
    EXPECT_FLOAT_EQ(mesh.vertices()[0].x, -1);
    EXPECT_FLOAT_EQ(mesh.vertices()[0].y, 0.25f);
    EXPECT_FLOAT_EQ(mesh.vertices()[17].x, 1);

    const struct {
        float progress;
        int lostColumns; // of the 9: integer part of 9 x (1 - p)
    } cases[] = {{1, 0}, {0.5f, 4}, {0.2f, 7}, {0, 9}, {-1, 9}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->SetProgress(c.progress);
        for (int column = 0; column <= 8; ++column) {
            const Color want = column < c.lostColumns ? bar->secondColor : bar->firstColor;
            for (int k : {0, 1}) {
                const Color got = mesh.colors()[static_cast<size_t>(2 * column + k)];
                EXPECT_EQ(got.r, want.r) << "column " << column;
                EXPECT_EQ(got.g, want.g) << "column " << column;
            }
        }
    }
}

} // namespace
