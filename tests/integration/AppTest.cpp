// The executable as a user or CI runs it: headless runs, the report, the data check.
#include "engine/core/BuildPaths.h"
#include "tests/support/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Result {
    int exitCode = -1;
    std::string out; // stdout and stderr together
};

// Runs the game with these arguments; a command that starts with "env " is run as it stands.
Result RunGame(const std::string& args) {
    std::string cmd =
        (args.rfind("env ", 0) == 0 ? args : std::string(SKYREEL_EXE) + " " + args) + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The last line of output that parses as a JSON object: the run report.
nlohmann::json Report(const std::string& out) {
    std::istringstream in(out);
    std::string line;
    nlohmann::json found;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == '{') found = nlohmann::json::parse(line, nullptr, false);
    return found;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp = std::filesystem::temp_directory_path() /
               ("skyreel-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(temp);
        std::filesystem::create_directories(temp);
    }
    void TearDown() override { std::filesystem::remove_all(temp); }
    std::string SaveArg() const { return "--save " + (temp / "save").string(); }
    std::filesystem::path temp;
};

TEST_F(AppTest, HeadlessRunPassesFromBootToTheMainMenu) {
    Result r = RunGame("--headless --frames 10 --report " + SaveArg());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json report = Report(r.out);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_EQ(report["frames"], 10);
    // The first scene sets 60 frames per second; the frame after the switch counts no time.
    EXPECT_GT(report["time"].get<double>(), 0.1);
    EXPECT_LT(report["time"].get<double>(), 0.2);
    EXPECT_TRUE(report.contains("realtime"));
    // The start-up wrote the debug flag into the save.
    EXPECT_TRUE(std::filesystem::exists(temp / "save" / "save.db"));
}

TEST_F(AppTest, SameSeedGivesTheSameReport) {
    auto run = [&](const char* seed) {
        Result r = RunGame(std::string("--headless --frames 30 --report --seed ") + seed + " " +
                           SaveArg());
        EXPECT_EQ(r.exitCode, 0) << r.out;
        nlohmann::json j = Report(r.out);
        j.erase("wallclock");
        return j;
    };
    EXPECT_EQ(run("7"), run("7"));
}

TEST_F(AppTest, ShippedDataPassesTheCheck) {
    Result r = RunGame("--check-data");
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(AppTest, BrokenDataNamesTheFileAndPointer) {
    std::filesystem::path data = temp / "data";
    std::filesystem::copy(SKYREEL_DATA_DIR, data, std::filesystem::copy_options::recursive);
    {
        std::ofstream boot(data / "scenes" / "Boot.json");
        boot << R"({ "objects": [ { "name": "Boot", "components": [
            { "type": "QualityConfigure", "targetFrameRate": "sixty" },
            { "type": "NoSuchBehaviour" } ] } ] })";
    }
    {
        std::ofstream bad(data / "scenes" / "MainMenu.json");
        bad << "{ \"objects\": [ { \"name\": \"A\" }, ] }";
    }
    Result r = RunGame("--check-data --data " + data.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("scenes/Boot.json: /objects/0/components/0/targetFrameRate: expected an "
                         "integer"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("scenes/Boot.json: /objects/0/components/1/type: unknown component type "
                         "\"NoSuchBehaviour\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("scenes/MainMenu.json: /: invalid JSON at line 1"), std::string::npos)
        << r.out;
}

TEST_F(AppTest, BadOptionsAndMissingScenesFailWithOneLine) {
    Result bad = RunGame("--frobnicate");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("unknown option \"--frobnicate\""), std::string::npos) << bad.out;
    Result frames = RunGame("--headless --frames many");
    EXPECT_EQ(frames.exitCode, 2);
    Result scene = RunGame("--headless --frames 1 --scene Nowhere " + SaveArg());
    EXPECT_EQ(scene.exitCode, 1);
    EXPECT_NE(scene.out.find("no scene \"Nowhere\""), std::string::npos) << scene.out;
}

TEST_F(AppTest, WithoutADisplayTheWindowedGameSaysWhatToDo) {
    Result r = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                       std::string(SKYREEL_EXE) + " --frames 1 " + SaveArg());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("xvfb-run"), std::string::npos) << r.out;
}

} // namespace
