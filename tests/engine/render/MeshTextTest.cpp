// Mesh files read from their text: the direct reader must give exactly what the JSON tree and
// the field codecs give, bit for bit, and hand every file it does not fully understand to them.

#include "engine/core/BuildPaths.h"
#include "engine/data/DataFile.h"
#include "engine/render/MeshLoader.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Holds the direct mesh reader to the results of the general path, which parses the text to JSON
// and builds the mesh from that. Each text goes through both; the tests then compare the error
// messages, whether a mesh came out, and its arrays bit by bit. They also check which path the
// direct reader reports, so a silent fall back to the tree fails for plain files. Handwritten
// texts cover both outcomes, and the mesh files found in the data directories must all be read
// directly.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // Comparing bytes tells -0.0 from 0.0, which == would call equal. Empty arrays skip memcmp
    // because their data pointer may be null.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// What the general path makes of the text.
std::shared_ptr<Mesh> ThroughTree(const std::string& text, std::string& error) {
    nlohmann::json j;
    if (!DataFile::ParseJson(text, j, error)) return nullptr;
    return MeshFromJson(j, error);
}

// A failed assertion in here leaves only this function, so the caller's loop goes on to the next
// text.
void ExpectSame(const std::string& text, bool wantQuick) {
    SCOPED_TRACE(text.substr(0, 120));
    std::string treeError, textError;
    // Starts at the wrong answer, so a reader that never sets the flag fails the check.
    bool quick = !wantQuick;
    auto tree = ThroughTree(text, treeError);
    auto direct = MeshFromText(text, textError, &quick);
    EXPECT_EQ(quick, wantQuick);
    EXPECT_EQ(textError, treeError);
    // Must stop here on a mismatch: the lines below dereference both meshes, and the early return
    // tests only the tree's.
    ASSERT_EQ(direct == nullptr, tree == nullptr);
    if (!tree) return;
    EXPECT_TRUE(SameBits(direct->vertices(), tree->vertices()));
    EXPECT_TRUE(SameBits(direct->uv(), tree->uv()));
    EXPECT_TRUE(SameBits(direct->colors(), tree->colors()));
    EXPECT_TRUE(SameBits(direct->triangles(), tree->triangles()));
    EXPECT_TRUE(SameBits(direct->normals(), tree->normals()));
}

TEST(MeshTextTest, PlainFilesAreReadDirectlyWithTheTreesValues) {
    // The numbers probe rounding to float: 3.4e38 lies just under the largest float, -1e-45 rounds
    // to the smallest denormal, and 123456789012345 has more digits than a float can hold.
    const char* cases[] = {
        "{}",
        " \n{ }\r\n\t",
        R"({"vertices": [], "triangles": []})",
        R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]})",
        // "-0" is an integer to the tree (+0); "-0.0" is a double (-0).
        R"({"vertices": [[-0, -0.0, 0.0], [1e-3, -2.5E+2, 0.1], [3.4e38, -1e-45, 7]],
            "triangles": [2, 1, 0]})",
        R"({"triangles": [0, 1, 2], "uv": [[0, 1], [0.5, 0.25], [1, 0]],
            "colors": [[1, 0.5, 0], [0.9098, 0.8667, 0.7098, 1.0], [0, 0, 0, 0]],
            "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]})",
        "// made by hand\n{\"vertices\": [[0, 0, 0]]} /* done */\n",
        "{/**/\"vertices\"://\r[[0,/* x */ 0, 0]]}// no newline",
        (R"({"vertices":[[0.1,0.2,0.3],[123456789012345,-123456789012345,0.30000000000000004],)"
         R"([1,2,3]],"triangles":[0,1,2]})"),
    };
    for (const char* text : cases)
        ExpectSame(text, true);
}

TEST(MeshTextTest, AnythingElseTakesTheGeneralPathAndItsMessages) {
    // Each text must report the general path, whether or not a mesh results. The limits differ in
    // kind: 1e999 overflows even a double, while 1e39 is a valid double beyond float range. With a
    // single vertex, 0 is the only valid triangle index.
    const char* cases[] = {
        // Not plain: still a good mesh, read by the tree.
        R"({"vertices": [[0, 0, 0]], "vertices": [[1, 1, 1]]})",
        R"({"vert\u0069ces": [[0, 0, 0]]})",
        R"({"vertices": [[1234567890123456789, 0, 0]]})",
        "\xEF\xBB\xBF{\"vertices\": [[0, 0, 0]]}",
        // Broken or refused: the same message as before.
        "",
        "{",
        "{\"vertices\": [[0, 0, 0]]} /* unclosed",
        "{\"vertices\": [[0, 0, 0]]} / 1",
        R"({"vertices": [[0, 0, 0],]})",
        R"({"vertices": [[0, 0]]})",
        R"({"vertices": [[0, 0, 0, 0]]})",
        R"({"vertices": [[01, 0, 0]]})",
        R"({"vertices": [[1e999, 0, 0]]})",
        R"({"vertices": [[1e39, 0, 0]]})",
        R"({"vertices": [["0", 0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "normals": []})",
        R"({"colors": [[1.5, 0, 0]], "vertices": [[0, 0, 0]]})",
        R"({"colors": [[1, 0]], "vertices": [[0, 0, 0]]})",
        R"({"uv": [[0, 0], [1, 1]], "vertices": [[0, 0, 0]]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, -1]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 0.0]})",
        R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 3000000000]})",
        R"({"vertices": [[0, 0, 0]]} x)",
        R"([[0, 0, 0]])",
    };
    for (const char* text : cases)
        ExpectSame(text, false);
}

TEST(MeshTextTest, EveryShippedMeshIsReadDirectlyAndIdentically) {
    int meshes = 0;
    for (const char* root : {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR}) {
        std::error_code ec;
        // The error code overloads do not throw. A root that cannot be opened yields the end
        // iterator and is passed over.
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != ".mesh") continue;
            std::string text, error;
            ASSERT_TRUE(DataFile::ReadRegular(it->path(), text, error)) << error;
            SCOPED_TRACE(it->path().string());
            ExpectSame(text, true);
            ++meshes;
        }
    }
    // Without this the test would pass having compared nothing, for example when neither root
    // could be opened.
    EXPECT_GT(meshes, 0);
}

} // namespace
