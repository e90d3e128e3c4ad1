// The command line as a careless user types it: every mistake is one line naming the option and
// the value, and nothing odd in a value reaches the message raw.
#include "app/Options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* says; // a piece of the error
};

class OptionsRefuseTest : public testing::TestWithParam<BadLine> {};

TEST_P(OptionsRefuseTest, WithOneLineNamingTheMistake) {
    std::string error;
    EXPECT_FALSE(ParseOptions(GetParam().args, error).has_value());
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
}

const std::string kLongName(5000, 'a');

INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsRefuseTest,
    testing::Values(
        BadLine{"UnknownOption", {"--frobnicate"}, "unknown option \"--frobnicate\""},
        BadLine{"UnknownOddBytes", {"--\x1b[2J\xff"}, "unknown option \"--\\x1b[2J\\xff\""},
        BadLine{"MissingValue", {"--headless", "--frames"}, "--frames needs a number of frames"},
        BadLine{"OptionWhereValueIsDue", {"--save", "--headless"}, "before the next option"},
        BadLine{"EmptySave", {"--save", ""}, "--save needs a folder, not an empty value"},
        BadLine{"EmptyData", {"--data", ""}, "--data needs a folder, not an empty value"},
        BadLine{"EmptyScene", {"--scene", ""}, "--scene needs a scene name, not an empty value"},
        BadLine{"EmptyScreenshot", {"--screenshot", ""}, "not an empty value"},
        BadLine{"EmptyFrames", {"--frames", ""}, "not an empty value"},
        BadLine{"FramesNotANumber", {"--frames", "many"}, "not \"many\""},
        BadLine{"FramesTrailingJunk", {"--frames", "10x"}, "not \"10x\""},
        BadLine{"FramesNegative", {"--frames", "-1"}, "from 0 to"},
        BadLine{"FramesTooBig", {"--frames", "99999999999999999999999"}, "from 0 to"},
        BadLine{"SeedNegative", {"--seed", "-1"}, "--seed needs a number from 0 to"},
        BadLine{"SeedTooBig", {"--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
        BadLine{"ScenePathUp", {"--scene", "../scenes/Boot"}, "not by a path"},
        BadLine{"SceneAbsolute", {"--scene", "/etc/passwd"}, "not by a path"},
        BadLine{"SceneBackslash", {"--scene", "a\\b"}, "not by a path"},
        BadLine{"SceneDotDot", {"--scene", ".."}, "not by a path"},
        BadLine{"SceneControlBytes", {"--scene", "Boot\n"}, "--scene \"Boot\\x0a\""},
        BadLine{"SceneLongPath", {"--scene", "x/" + kLongName}, "... (5002 bytes)"},
        BadLine{"MissionNotANumber", {"--mission", "first"}, "--mission needs a mission number"},
        BadLine{"MissionNegative", {"--mission", "-2"}, "from 0, not \"-2\""},
        BadLine{"MissionMissing", {"--mission"}, "--mission needs a mission number"},
        BadLine{"StateMissing", {"--state"}, "--state needs a state name"},
        BadLine{"HeadlessAndOffscreen", {"--headless", "--offscreen"}, "exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsTest, ReadsEveryOptionWithItsValue) {
    std::string error;
    auto o = ParseOptions({"--offscreen",
                           "--frames",
                           "0",
                           "--scene",
                           "Dogfight",
                           "--data",
                           "d",
                           "--save",
                           "s",
                           "--seed",
                           "18446744073709551615",
                           "--screenshot",
                           "a.png",
                           "--report",
                           "--check-data",
                           "--autoplay",
                           "--mission",
                           "4",
                           "--state",
                           "AchievementPages"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->offscreen);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->frames, 0);
    EXPECT_EQ(o->scene, "Dogfight");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->saveDir, "s");
    EXPECT_EQ(o->seed, 18446744073709551615u);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_TRUE(o->report && o->checkData && o->autoplay);
    EXPECT_EQ(o->mission, 4);
    EXPECT_EQ(o->state, "AchievementPages");
}

TEST(OptionsTest, AnyNameWithoutPathOrControlBytesMayNameAScene) {
    // Whether it is in the build list is known only once the data is read.
    for (const std::string name : {"Boot", "Mission 1", "Ærodrome", "\xff\xfe", "..hidden"}) {
        std::string error;
        auto o = ParseOptions({"--scene", name}, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->scene, name);
    }
}

struct Quoted {
    std::string value;
    std::string shown;
};

TEST(OptionsTest, QuotedValuesKeepTextAndEscapeTheRest) {
    for (const Quoted& q : std::vector<Quoted>{
             {"Dogfight", "\"Dogfight\""},
             {"Ærodrome", "\"Ærodrome\""},
             {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
             {std::string("a\0b", 3), "\"a\\x00b\""},
             {"\t\x7f", "\"\\x09\\x7f\""},
             {"\xc3", "\"\\xc3\""},                   // a cut sequence
             {"\xc0\xaf", "\"\\xc0\\xaf\""},          // an overlong '/'
             {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""}, // a UTF-16 surrogate
             {std::string(61, 'b'), "\"" + std::string(60, 'b') + "\"... (61 bytes)"},
         })
        EXPECT_EQ(QuoteArg(q.value), q.shown) << q.value;
}

} // namespace
