// Starting a window where no display answers: one line that says so and how to run instead,
// exit 1, and no run that nobody can see.
#include "support/GameRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using skyreel_test::EnvChanges;
using skyreel_test::RunGame;

struct NoDisplay {
    const char* name;
    EnvChanges env;
    const char* cause; // what the line names
};

class NoDisplayTest : public testing::TestWithParam<NoDisplay> {
protected:
    skyreel_test::TempFolder folder;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_P(NoDisplayTest, OneLineNamesTheCauseAndTheHintOnceAndTheRunEnds) {
    // --frames bounds a run that wrongly starts, so a regression fails instead of hanging.
    EnvChanges env = GetParam().env;
    env.emplace("SDL_VIDEODRIVER", std::nullopt); // kept when the case sets it
    // Under the sanitizers: the D-Bus library that SDL starts keeps an allocation it never
    // frees, and the leak report would add lines to the one under test. Our own leaks are
    // found by the tests that run the game to its end.
    env["ASAN_OPTIONS"] = "detect_leaks=0";
    skyreel_test::RunResult r =
        RunGame({"--frames", "120", "--save", (folder / "save").string()}, env);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(Count(r.out, "\n"), 1u) << r.out;
    EXPECT_EQ(r.out.rfind("skyreel: no display (", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(GetParam().cause), std::string::npos) << r.out;
    EXPECT_EQ(Count(r.out, "--headless"), 1u) << r.out;
    EXPECT_EQ(Count(r.out, "xvfb-run"), 1u) << r.out;
}

// Nobody serves X display 1999: xvfb-run -a, here and in CI, takes the first free one from 99 up.
INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayTest,
    testing::Values(NoDisplay{"NoneSet",
                              {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
                              "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                    NoDisplay{"XDisplayNobodyServes",
                              {{"DISPLAY", ":1999"}, {"WAYLAND_DISPLAY", std::nullopt}},
                              "the X display \":1999\" does not answer"},
                    NoDisplay{"WaylandDisplayNobodyServes",
                              {{"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", "skyreel-nobody-serves-this"},
                               {"XDG_RUNTIME_DIR", "/nonexistent"}},
                              "the Wayland display \"skyreel-nobody-serves-this\" does not answer"},
                    NoDisplay{"DriverForcedByTheUser",
                              {{"DISPLAY", ":1999"},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"SDL_VIDEODRIVER", "x11"}},
                              "x11"}),
    [](const testing::TestParamInfo<NoDisplay>& info) { return std::string(info.param.name); });

} // namespace
