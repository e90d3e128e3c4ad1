// The command line as a careless user types it: every mistake is one line naming the option and
// the value, and nothing odd in a value reaches the message raw.
#include "app/Options.h"

#include "tests/support/TestPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* says; // a piece of the error
};

class OptionsRefuseTest : public testing::TestWithParam<BadLine> {};

// A refusal must give no options, and its message must contain the expected piece, stay on one
// line and remain under 200 bytes, whatever the value holds.
TEST_P(OptionsRefuseTest, WithOneLineNamingTheMistake) {
    std::string error;
    EXPECT_FALSE(ParseOptions(GetParam().args, error).has_value());
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
}

// With x/ in front this is 5002 bytes, the length named in the SceneLongPath message; the value
// must be cut for the message to stay under 200.
const std::string kLongName(5000, 'a');

// The rows cover the ways a value can fail: missing, empty, not a number, out of range or of the
// wrong form. SeedTooBig is 2 to the power 64, one above the largest seed, which the next test
// accepts.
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
        BadLine{"PressWithoutFrame", {"--press", "Return"}, "each tap is FRAME:KEY"},
        BadLine{"PressBadFrame", {"--press", "x:Return"}, "a tap's frame is a number from 0"},
        BadLine{"PressNegativeFrame", {"--press", "-3:Return"}, "not \"-3\""},
        BadLine{"PressUnknownKey", {"--press", "4:Return,9:Hyper"}, "no key is named \"Hyper\""},
        BadLine{"PressEmptyPiece", {"--press", "4:Return,"}, "each tap is FRAME:KEY, not \"\""},
        BadLine{"HeadlessAndOffscreen", {"--headless", "--offscreen"}, "exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

// Offscreen stands here without headless because the two exclude each other. Some values sit on
// the edges: 0 frames is a valid count, and the seed is the largest unsigned 64-bit number, which
// a signed parse would refuse.
TEST(OptionsTest, ReadsEveryOptionWithItsValue) {
    std::string error;
    auto o = ParseOptions({"--offscreen", "--frames", "0", "--scene", "Dogfight", "--data", "d",
                           "--save", "s", "--seed", "18446744073709551615", "--screenshot", "a.png",
                           "--report", "--check-data", "--autoplay", "--mission", "4"},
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
}

// Two taps on frame 30 both stay, in the order typed; neither replaces the other.
TEST(OptionsTest, PressReadsEachTapInOrder) {
    std::string error;
    auto o = ParseOptions({"--press", "0:Return,30:C,30:Left"}, error);
    ASSERT_TRUE(o) << error;
    const std::vector<Options::Press> want = {{0, "Return"}, {30, "C"}, {30, "Left"}};
    EXPECT_EQ(o->presses, want);
}

// Names are refused for what they contain, not for being unusual: ..hidden passes although a bare
// .. does not, and bytes that are not valid UTF-8 pass unchanged.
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

// Valid UTF-8 text stays, quotes and backslashes get a backslash, and control or malformed bytes
// become \x and two hex digits. Beyond 60 bytes the value is cut and its full length added: 61
// letters show as 60 and (61 bytes).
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

// --- the option table, --help, the manual page and the README say the same -------------------

// A value each kind of option takes.
std::string SampleValue(const std::string& kind) {
    if (kind == "N") return "3";
    if (kind == "F:KEY,...") return "5:Return";
    if (kind == "NAME") return "Dogfight";
    if (kind == "DIR") return "/tmp/folder";
    if (kind == "FILE") return "shot.png";
    // A kind missing here marks the test failed but lets it go on, so a new kind in the option
    // table calls for a sample in this function.
    ADD_FAILURE() << "no sample for a value of kind " << kind;
    return "x";
}

TEST(OptionTableTest, ParserReadsEveryOptionOfTheTableIntoTheOptions) {
    for (const OptionInfo& option : OptionTable()) {
        std::vector<std::string> args{option.name};
        if (*option.value) args.push_back(SampleValue(option.value));
        std::string error;
        auto parsed = ParseOptions(args, error);
        ASSERT_TRUE(parsed) << option.name << ": " << error;
        // The parsed options must differ from the defaults, which shows that the option reaches a
        // field; a sample equal to its field's default would fail here.
        EXPECT_NE(*parsed, Options{}) << option.name << " is accepted but changes nothing";
        if (*option.value) {
            // An option that takes a value refuses to go without one.
            EXPECT_FALSE(ParseOptions({option.name}, error)) << option.name;
        }
    }
}

// The names of the form --word in a text.
std::set<std::string> OptionNames(const std::string& text) {
    // A name starts and ends with a letter, so dashes in the middle stay, as in --check-data,
    // while punctuation after it is left out. The pattern is static so that it is compiled once.
    static const std::regex name(R"(--[a-z][a-z-]*[a-z])");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// A set drops order and repeats, so the comparisons below ask only whether the same names occur.
std::set<std::string> TableNames() {
    std::set<std::string> names;
    for (const OptionInfo& option : OptionTable())
        names.insert(option.name);
    return names;
}

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(SKYREEL_TESTS_SOURCE_DIR) + "/../" + relative);
    // A file that cannot be opened is reported, but the function goes on and returns an empty
    // string; the caller's ASSERT on finding a section then stops the test.
    EXPECT_TRUE(in) << relative;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OptionTableTest, HelpListsEveryOptionWithItsValueAndNothingElse) {
    const std::string help = UsageText();
    EXPECT_EQ(OptionNames(help), TableNames()) << help;
    for (const OptionInfo& option : OptionTable()) {
        // The searched text is two spaces, the name, a space and the value if there is one, then a
        // space. That last space keeps a name from matching as the start of a longer one.
        const std::string line =
            std::string("  ") + option.name + (*option.value ? " " : "") + option.value + " ";
        EXPECT_NE(help.find(line), std::string::npos) << line << "\n" << help;
    }
}

TEST(OptionTableTest, ManualPageAndReadmeListTheSameOptionsAsTheTable) {
    // The manual page writes each dash as \-.
    std::string page = ReadSource("packaging/skyreel.6");
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    // Only the text between the two headings counts, so options mentioned elsewhere in the page do
    // not matter. FILES has to come after OPTIONS, as the length taken is their difference.
    const size_t options = page.find(".SH OPTIONS"), files = page.find(".SH FILES");
    ASSERT_TRUE(options != std::string::npos && files != std::string::npos);
    EXPECT_EQ(OptionNames(page.substr(options, files - options)), TableNames());

    const std::string readme = ReadSource("README.md");
    const size_t section = readme.find("## Engine options");
    ASSERT_NE(section, std::string::npos);
    // The options are taken from the first fenced block after the heading; the search for its end
    // starts 3 characters on, past the opening fence.
    const size_t block = readme.find("```", section);
    const size_t blockEnd = readme.find("```", block + 3);
    ASSERT_TRUE(block != std::string::npos && blockEnd != std::string::npos);
    EXPECT_EQ(OptionNames(readme.substr(block, blockEnd - block)), TableNames());
}

} // namespace
