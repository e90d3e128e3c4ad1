// The engine options of the command line (for tools and tests; the game itself reads no
// configuration).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    bool offscreen = false;
    std::optional<long> frames;
    std::string scene;   // a name from the build list; empty: its first scene
    std::string dataDir; // empty: the compiled-in content folder
    std::string saveDir; // empty: the XDG data home's skyreel/
    std::string saveLog; // empty: writes to the save are not logged
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;
    bool report = false;
    bool checkData = false;
    bool autoplay = false;
    // A mission number, stored as the campaign screen stores it; the run starts in the mission
    // scene (or in --scene).
    std::optional<int> mission;
    // Keys tapped by the run itself (--press): down before frame `frame`, up two frames later,
    // as a player's quick tap; for screenshots of screens a key opens, and for scripted runs.
    struct Press {
        long frame = 0;
        std::string key; // a key binding's name ("Return", "C", "Left")
        bool operator==(const Press&) const = default;
    };
    std::vector<Press> presses;
    bool help = false;

    bool operator==(const Options&) const = default;
};

// One option of the command line: its name, the kind of value it takes (empty for none) and what
// it does, as --help prints it (a '\n' continues the text on the next line).
struct OptionInfo {
    const char* name;
    const char* value;
    const char* help;
};
// Every option, in --help's order; the parser accepts exactly these (and -h for --help).
std::span<const OptionInfo> OptionTable();

// Parses argv; on a bad option returns nullopt and sets `error` to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

// A value the user gave, quoted for a one-line message: control bytes and invalid UTF-8 as
// \xNN escapes, anything past the first 60 bytes cut and counted.
std::string QuoteArg(const std::string& value);
