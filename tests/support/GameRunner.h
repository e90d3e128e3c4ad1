// Runs the game executable as a user or CI would, and reads what it printed.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace skyreel_test {

struct RunResult {
    int exitCode = -1; // -1 when it did not exit normally (a signal, no start)
    std::string out;   // stdout and stderr together, in the order written
};

// Changes to the environment the game starts with: a value to set, or none to unset.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// Runs the game with exactly these arguments, no shell between, so any bytes reach it as
// given, with the environment changed as asked.
RunResult RunGame(const std::vector<std::string>& args, const EnvChanges& env = {});
// Runs "<game> <args>" through the shell; a command that starts with "env " is run as it stands.
RunResult RunGameShell(const std::string& args);

// An offscreen run of `scene` for `frames` frames that saves its last picture as `shot`, with a
// save folder of its own (never the player's), extra options after. The folder of `shot` is
// made first.
RunResult RunForScreenshot(const std::string& scene, int frames, const std::string& shot,
                           const std::vector<std::string>& extra = {});

// The last line of output that parses as a JSON object: the run report (null when none does).
nlohmann::json Report(const std::string& out);

} // namespace skyreel_test
