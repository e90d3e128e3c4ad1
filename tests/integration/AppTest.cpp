// The executable as a user or CI runs it: headless runs, the report, the data check.
#include "engine/core/BuildPaths.h"
#include "support/GameRunner.h"
#include "support/TempFolder.h"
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
#include <unistd.h>
#include <vector>

namespace {

using skyreel_test::Report;
using skyreel_test::RunResult;
using Result = RunResult;

// Runs the game through the shell; a command that starts with "env " is run as it stands.
Result RunGame(const std::string& args) {
    // The shell splits the string into words, so this suits plain options; values that are empty
    // or hold odd bytes go through RunGameArgs.
    return skyreel_test::RunGameShell(args);
}
// Runs the game with exactly these arguments, no shell between, so any bytes reach it as given.
Result RunGameArgs(const std::vector<std::string>& args) {
    return skyreel_test::RunGame(args);
}

// Each test has a folder of its own for the save and for altered data, so no test sees what
// another one stored.
class AppTest : public ::testing::Test {
protected:
    std::string SaveArg() const { return "--save " + (temp / "save").string(); }
    // The arguments with "$SAVE" and "$DATA" standing for this test's folders.
    std::vector<std::string> Expand(std::vector<std::string> args) const {
        // The vector is a copy, so the shared parameter lists stay as written. Only an argument
        // that is exactly one of the two marks is replaced, not a mark inside a longer text.
        for (std::string& a : args) {
            if (a == "$SAVE") a = (temp / "save").string();
            if (a == "$DATA") a = (temp / "data").string();
        }
        return args;
    }
    skyreel_test::TempFolder folder;
    // Must stay declared after folder: members are initialized in order of declaration and this
    // one reads folder.path.
    const std::filesystem::path temp = folder.path;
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
    // Ten frames at 60 per second would be 0.167 s, and nine 0.15 s, so the bounds hold with one
    // or a few frames that count no time.
    EXPECT_LT(report["time"].get<double>(), 0.2);
    EXPECT_TRUE(report.contains("realtime"));
    // The start-up wrote the debug flag into the save.
    EXPECT_TRUE(std::filesystem::exists(temp / "save" / "save.db"));
}

TEST_F(AppTest, SameSeedGivesTheSameReport) {
    // Both runs use the same save folder, so the second finds what the first one stored and must
    // still report the same.
    auto run = [&](const char* seed) {
        Result r = RunGame(std::string("--headless --frames 30 --report --seed ") + seed + " " +
                           SaveArg());
        EXPECT_EQ(r.exitCode, 0) << r.out;
        nlohmann::json j = Report(r.out);
        // Real time differs from run to run, so it is left out of the comparison.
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
    // The full data is copied and only two files are spoiled, so the errors looked for come from
    // known places.
    std::filesystem::copy(SKYREEL_DATA_DIR, data, std::filesystem::copy_options::recursive);
    {
        // The inner block closes the file and so writes it out before the game reads it.
        std::ofstream boot(data / "scenes" / "Boot.json");
        boot << R"({ "objects": [ { "name": "Boot", "components": [
            { "type": "QualityConfigure", "targetFrameRate": "sixty" },
            { "type": "NoSuchBehaviour" } ] } ] })";
    }
    {
        // The comma before the closing bracket is not valid JSON, so nothing in this file can be
        // checked and the error points at its root.
        std::ofstream bad(data / "scenes" / "MainMenu.json");
        bad << "{ \"objects\": [ { \"name\": \"A\" }, ] }";
    }
    Result r = RunGame("--check-data --data " + data.string());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // Each message gives the file, the pointer into it and the reason. Two errors of one file are
    // expected, so the check may not stop at the first.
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
    // Exit code 2 stands for a command line that cannot be understood, 1 for a request that is
    // well formed but cannot be met, such as a scene that does not exist.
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
    // Starts with env, so it is run as it stands and has to name the executable itself. Clearing
    // the variables keeps the result the same on a desktop, where a window could open.
    Result r = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                       std::string(SKYREEL_EXE) + " --frames 1 " + SaveArg());
    // Any failing code will do; what counts is that the message names both ways out.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("xvfb-run"), std::string::npos) << r.out;
}

// One refused start: its arguments, the exit code and a part of the message. The lists are built
// apart from any test object, before there is a temporary folder, hence the marks that Expand
// fills in later.
struct BadRun {
    const char* name;
    std::vector<std::string> args; // "$SAVE" and "$DATA" stand for the test's folders
    int exitCode;
    const char* says;
};

class AppRefusesTest : public AppTest, public testing::WithParamInterface<BadRun> {
protected:
    // A copy of the shipped data with a scene that is not JSON, one whose file is missing and
    // a build list that names them.
    void MakeBrokenData() {
        std::filesystem::copy(SKYREEL_DATA_DIR, temp / "data",
                              std::filesystem::copy_options::recursive);
        // Written over the copy, so the copying must come first. The unnamed stream ends with the
        // statement, which closes the file before the game starts.
        std::ofstream(temp / "data" / "scenes" / "MainMenu.json") << "{ \"objects\": [ }";
        std::ofstream(temp / "data" / "build.json")
            << R"({ "scenes": ["Boot", "MainMenu", "Gone"] })";
    }
};

TEST_P(AppRefusesTest, WithOneClearLineAndNoRun) {
    MakeBrokenData();
    // Passed without a shell, so empty values, control bytes and names of 5000 characters reach
    // the game unchanged.
    Result r = RunGameArgs(Expand(GetParam().args));
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.out;
    EXPECT_NE(r.out.find(GetParam().says), std::string::npos) << r.out;
    // The arguments built by Headless ask for a report, so its frames field would show up if the
    // game had run in spite of the refusal.
    EXPECT_EQ(r.out.find("\"frames\":"), std::string::npos) << "a run report: " << r.out;
}

// One frame is enough, since none of these starts may get that far. The save goes to the test's
// folder in case one does.
const std::vector<std::string> kHeadless = {"--headless", "--frames", "1",
                                            "--report",   "--save",   "$SAVE"};

std::vector<std::string> Headless(std::vector<std::string> more) {
    // The common options go in front, so a case's own options come last on the command line.
    more.insert(more.begin(), kHeadless.begin(), kHeadless.end());
    return more;
}

// A value wrong in itself, such as a path, an empty name or control bytes, gives 2. A value that
// is refused only after looking at the data or the disk gives 1. Odd bytes are shown escaped and a
// very long name is cut with its length. SaveEmpty writes out its arguments to avoid a second
// --save. The names become parts of test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Runs, AppRefusesTest,
    testing::Values(
        BadRun{"SceneUpAndBack", Headless({"--scene", "../scenes/Boot"}), 2, "not by a path"},
        BadRun{"SceneAbsolute", Headless({"--scene", "/etc/passwd"}), 2, "not by a path"},
        BadRun{"SceneEmpty", Headless({"--scene", ""}), 2, "not an empty value"},
        BadRun{"SceneControlBytes", Headless({"--scene", "\x01\x02"}), 2, "\\x01\\x02"},
        BadRun{"SceneNotInTheBuildList", Headless({"--scene", "Nowhere"}), 1,
               "no scene \"Nowhere\" in the build list"},
        BadRun{"SceneNameLongerThanAFileName", Headless({"--scene", std::string(5000, 'n')}), 1,
               "... (5000 bytes) in the build list"},
        BadRun{"SceneOddBytes", Headless({"--scene", "\xff\xfe"}), 1, "no scene \"\\xff\\xfe\""},
        BadRun{"SceneFileMissing", Headless({"--data", "$DATA", "--scene", "Gone"}), 1,
               "no scene file scenes/Gone.json"},
        BadRun{"SceneThatCannotBeLoaded", Headless({"--data", "$DATA", "--scene", "MainMenu"}), 1,
               "scenes/MainMenu.json: /: invalid JSON"},
        BadRun{"SaveEmpty",
               {"--headless", "--frames", "1", "--save", ""},
               2,
               "--save needs a folder, not an empty value"},
        BadRun{"DataEmpty", Headless({"--data", ""}), 2, "--data needs a folder"},
        BadRun{"DataMissing", Headless({"--data", "/nonexistent/skyreel-data"}), 1,
               "is not a folder"},
        BadRun{"DataNameTooLong", Headless({"--data", std::string(5000, 'd')}), 1,
               "is not a folder"},
        BadRun{"CheckDataMissing",
               {"--check-data", "--data", "/nonexistent/skyreel-data"},
               1,
               "is not a folder"},
        BadRun{"HeadlessOffscreen", Headless({"--offscreen"}), 2, "exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, BuildListNamesThatAreNoSceneFilesAreDataErrors) {
    std::filesystem::copy(SKYREEL_DATA_DIR, temp / "data",
                          std::filesystem::copy_options::recursive);
    // Far longer than a file system allows for one name, so even asking whether the file exists
    // can fail.
    const std::string longName(5000, 'n');
    // Entry 0 is good and entries 1 to 3 are each wrong in another way. All three must be
    // reported, so the check has to go on after each of them.
    std::ofstream(temp / "data" / "build.json")
        << R"({ "scenes": ["Boot", ")" + longName + R"(", "../scenes/Boot", ""] })";
    Result r = RunGameArgs({"--check-data", "--data", (temp / "data").string()});
    EXPECT_EQ(r.exitCode, 1) << r.out.substr(0, 2000);
    // Only the start of the name is looked for, and the output is cut in failure messages, to keep
    // 5000 letters out of the log.
    EXPECT_NE(r.out.find("build.json: /scenes/1: no scene file scenes/nnn"), std::string::npos)
        << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("build.json: /scenes/2: a scene is named as in the build list, not by "
                         "a path: \"../scenes/Boot\""),
              std::string::npos)
        << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("build.json: /scenes/3: a scene name is not empty"), std::string::npos)
        << r.out.substr(0, 2000);
    // The failing file lookup has to be told as an error of the data, not to surface as a general
    // failure.
    EXPECT_EQ(r.out.find("unexpected error"), std::string::npos) << r.out.substr(0, 2000);
}

TEST_F(AppTest, TheFirstSceneOfTheBuildListMustBeASceneName) {
    std::filesystem::copy(SKYREEL_DATA_DIR, temp / "data",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(temp / "outside");
    // Seen from data/scenes, the listed name leads to this very file. It exists and is a valid
    // scene, so the refusal can only be due to the name.
    std::filesystem::copy_file(temp / "data" / "scenes" / "Boot.json",
                               temp / "outside" / "Boot.json");
    std::ofstream(temp / "data" / "build.json") << R"({ "scenes": ["../../outside/Boot"] })";
    // No --scene is given, so the start takes the first entry of the build list, a way in that the
    // option's own check does not cover.
    Result r = RunGameArgs(Expand(Headless({"--data", "$DATA"})));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("build.json names the scene \"../../outside/Boot\""), std::string::npos)
        << r.out;
}

} // namespace

namespace {

TEST_F(AppTest, MissionOptionStoresTheNumberAndStartsInTheMissionScene) {
    Result r = RunGame("--headless --mission 5 --frames 4 --report " + SaveArg());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json report = Report(r.out);
    // The scene is chosen by --mission alone; no --scene is passed.
    EXPECT_EQ(report["scene"], "Campaign");
    EXPECT_EQ(report["mission"], 5);
    EXPECT_EQ(report["status"], 0) << "nothing played yet";
    EXPECT_EQ(report["completed"], false);

    // The number stays stored: a run without the option loads the same mission.
    r = RunGame("--headless --scene Campaign --frames 4 --report " + SaveArg());
    // The second run shares the save folder with the first, and the folder is the only thing that
    // can carry the 5 over.
    EXPECT_EQ(Report(r.out)["mission"], 5) << r.out;
}

TEST_F(AppTest, AMissionWithoutItsResourceGoesBackToTheCampaignScreen) {
    // As from a save whose number the content no longer has a scenario for.
    std::filesystem::copy(SKYREEL_DATA_DIR, temp / "data",
                          std::filesystem::copy_options::recursive);
    // Removed from the copy only, while the campaign still knows mission 5, so the option is
    // accepted and the gap shows when the mission is loaded.
    std::filesystem::remove(temp / "data" / "resources" / "Missions" / "Mission5.json");
    Result r = RunGameArgs(Expand({"--headless", "--data", "$DATA", "--mission", "5", "--frames",
                                   "4", "--report", "--save", "$SAVE"}));
    // Not a failed run: the game goes back to the menu and ends normally, and only the message
    // tells what was missing.
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json report = Report(r.out);
    EXPECT_EQ(report["mission"], 5);
    EXPECT_EQ(report["scene"], "MainMenu");
    EXPECT_NE(r.out.find("no mission resource Missions/Mission5"), std::string::npos) << r.out;
}

TEST_F(AppTest, MissionOptionRefusesANumberWithoutARecord) {
    // 28 is the last valid number, so 29 is the nearest one that must be refused. The message
    // gives the valid range.
    Result r = RunGame("--headless --mission 29 --frames 4 " + SaveArg());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("--mission 29: the campaign's missions are 0 to 28"), std::string::npos)
        << r.out;
}

} // namespace
