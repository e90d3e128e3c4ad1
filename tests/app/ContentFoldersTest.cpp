// Where the game looks for its content: an installed copy beside its executable, else the build
// tree it was made in; --data replaces the content folder only.
#include "app/ContentFolders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ContentFoldersTest : public testing::Test {
protected:
    // A prefix with bin/skyreel and, when `withBuildList`, share/skyreel/data/build.json.
    fs::path Prefix(bool withBuildList) const {
        const fs::path prefix = folder / "usr";
        folder.Write("usr/bin/skyreel", "");
        fs::create_directories(prefix / "share/skyreel/data/scenes");
        fs::create_directories(prefix / "share/skyreel/generated");
        if (withBuildList) folder.Write("usr/share/skyreel/data/build.json", "[\"Boot\"]");
        return prefix;
    }
    ContentFolders Find(const fs::path& exe, const std::string& data = "") const {
        return ContentFolders::Find(exe, data, "../share/skyreel", "/src/data", "/build/gen");
    }
    skyreel_test::TempFolder folder;
};

TEST_F(ContentFoldersTest, InstalledCopyBesideTheExecutableIsUsedForBoth) {
    const fs::path prefix = Prefix(true);
    ContentFolders found = Find(prefix / "bin/skyreel");
    EXPECT_TRUE(found.installed);
    EXPECT_EQ(found.data, prefix / "share/skyreel/data");
    EXPECT_EQ(found.generated, prefix / "share/skyreel/generated");
}

TEST_F(ContentFoldersTest, WithoutAnInstalledBuildListTheBuildTreeIsUsed) {
    struct Case {
        const char* name;
        fs::path exe;
    };
    const fs::path prefix = Prefix(false); // the folders are there, the build list is not
    for (const Case& c : {Case{"empty share/skyreel", prefix / "bin/skyreel"},
                          Case{"no share folder at all", folder / "build/skyreel"},
                          Case{"executable unknown", fs::path()}}) {
        ContentFolders found = Find(c.exe);
        EXPECT_FALSE(found.installed) << c.name;
        EXPECT_EQ(found.data, "/src/data") << c.name;
        EXPECT_EQ(found.generated, "/build/gen") << c.name;
    }
}

TEST_F(ContentFoldersTest, DataOptionReplacesTheContentButKeepsTheGeneratedArt) {
    const fs::path prefix = Prefix(true);
    ContentFolders installed = Find(prefix / "bin/skyreel", "/mods/data");
    EXPECT_EQ(installed.data, "/mods/data");
    EXPECT_EQ(installed.generated, prefix / "share/skyreel/generated");
    ContentFolders built = Find(folder / "build/skyreel", "/mods/data");
    EXPECT_EQ(built.data, "/mods/data");
    EXPECT_EQ(built.generated, "/build/gen");
}

TEST_F(ContentFoldersTest, ThisBuildsGameUsesTheBuildTreeItWasMadeIn) {
    // The test executable lives in the build folder, which has no share/skyreel beside it.
    ContentFolders found = ContentFolders::ForThisGame("");
    EXPECT_FALSE(found.installed);
    EXPECT_TRUE(fs::is_regular_file(found.data / "build.json")) << found.data;
    EXPECT_TRUE(fs::is_directory(found.generated / "resources" / "fonts")) << found.generated;
}

} // namespace
