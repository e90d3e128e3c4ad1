// The engine options of the command line (for tools and tests; the game itself reads no
// configuration).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    bool offscreen = false;
    std::optional<long> frames;
    std::string scene;   // a name from the build list; empty: its first scene
    std::string dataDir; // empty: the compiled-in content folder
    std::string saveDir; // empty: the XDG data home's skyreel/
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;
    bool report = false;
    bool checkData = false;
    bool autoplay = false;
    // A mission number, stored as the campaign screen stores it; the run starts in the mission
    // scene (or in --scene).
    std::optional<int> mission;
    // A state of the first scene's states controller, shown after its first frame (a screen
    // for a screenshot: the achievements screen's "AchievementPages", say); empty: none.
    std::string state;
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets `error` to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

// A value the user gave, quoted for a one-line message: control bytes and invalid UTF-8 as
// \xNN escapes, anything past the first 60 bytes cut and counted.
std::string QuoteArg(const std::string& value);
