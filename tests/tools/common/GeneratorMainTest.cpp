// The command line the model and sound generators share.
#include "tools/common/GeneratorMain.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds a generator in which A and B write files and C throws. Run and Written drive it, so each
// test only changes g and reads err, which holds the last run's output.
class GeneratorMainTest : public ::testing::Test {
protected:
    GeneratorMainTest() {
        g.tool = "gen";
        g.what = "thing";
        g.names = {"A", "B", "C"};
        // The output folder is created here, not by the fixture, so a run that writes nothing
        // leaves no folder.
        g.write = [](const std::string& name, const fs::path& dir) {
            if (name == "C") throw std::runtime_error("C cannot be made");
            fs::create_directories(dir);
            std::ofstream(dir / (name + ".txt")) << name;
        };
        g.threads = 3;
    }
    int Run(std::vector<std::string> args) {
        // argv points into the strings of args, which is taken by value so that they are writable
        // and outlive the call.
        std::vector<char*> argv{const_cast<char*>("gen")};
        for (std::string& a : args)
            argv.push_back(a.data());
        testing::internal::CaptureStderr();
        const int code = tools::RunGenerator(g, static_cast<int>(argv.size()), argv.data());
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        // directory_iterator throws on a missing folder, so no folder counts as no files.
        if (!fs::exists(folder / "out")) return out;
        for (const auto& e : fs::directory_iterator(folder / "out"))
            out.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes the lists comparable.
        std::sort(out.begin(), out.end());
        return out;
    }
    tools::Generator g;
    skyreel_test::TempFolder folder;
    std::string err;
};

TEST_F(GeneratorMainTest, WritesTheNamedItemsOrAllOfThem) {
    EXPECT_EQ(Run({(folder / "out").string(), "B"}), 0) << err;
    EXPECT_EQ(Written(), (std::vector<std::string>{"B.txt"}));
    // With no names given every item is made, so C has to go for the run to return 0.
    g.names = {"A", "B"};
    EXPECT_EQ(Run({(folder / "out").string()}), 0) << err;
    EXPECT_EQ(Written(), (std::vector<std::string>{"A.txt", "B.txt"}));
}

TEST_F(GeneratorMainTest, AnUnknownNameWritesNothingAndSaysWhich) {
    EXPECT_EQ(Run({(folder / "out").string(), "A", "Zed"}), 1);
    EXPECT_EQ(err, "gen: no thing called Zed\n");
    // A is valid and comes before Zed, yet has no file: names are checked before the first write.
    EXPECT_TRUE(Written().empty());
}

TEST_F(GeneratorMainTest, AFailingItemIsOneLineAndExitOne) {
    EXPECT_EQ(Run({(folder / "out").string()}), 1);
    EXPECT_EQ(err, "gen: C cannot be made\n");
}

TEST_F(GeneratorMainTest, NoArgumentsIsUsageAndAModeGetsTheNames) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_NE(err.find("usage: gen OUT_DIR [NAME ...]"), std::string::npos) << err;
    EXPECT_EQ(Run({"--stats"}), 2) << "no modes: an option is a usage error";
    std::vector<std::string> seen;
    // The lambda holds seen by reference, so it may only run while this test body is active.
    g.mode = [&](const std::string& mode, const std::vector<std::string>& names) {
        seen = names;
        return mode == "--stats" ? 0 : 2;
    };
    EXPECT_EQ(Run({"--stats", "B"}), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"B"}));
}

} // namespace
