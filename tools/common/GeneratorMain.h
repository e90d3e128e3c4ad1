// The command line every asset generator shares:
//
//   TOOL OUT_DIR [NAME ...]   writes OUT_DIR/<NAME>.<ext> for the named items, or for every
//                             item the tool knows when no name is given
//   TOOL --MODE [NAME ...]    a mode of the tool's own (the sound generator's --stats)
//
// The tool's table of items is the one list of them: the build runs it without names and
// follows a stamp (tools/CMakeLists.txt, skyreel_generate). Items are written side by side on
// up to `threads` threads; each must stand alone, so the files are the same in any order.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tools {

struct Generator {
    std::string tool;               // its name in messages
    std::string what;               // "model", "sound": what an item is called in messages
    std::vector<std::string> names; // every item, in the table's order
    // Writes one item into the folder; throws on failure.
    std::function<void(const std::string& name, const std::filesystem::path& dir)> write;
    // A mode other than writing ("--stats"), or none; returns the exit code.
    std::function<int(const std::string& mode, const std::vector<std::string>& names)> mode;
    std::string modeUsage; // "--stats [NAME ...]", shown in the usage line
    unsigned threads = 1;
};

// Parses the command line, checks every name against the table before writing anything, and
// writes. Exit codes: 0 done, 1 an item failed (one line on stderr), 2 usage.
int RunGenerator(const Generator& g, int argc, char** argv);

} // namespace tools
