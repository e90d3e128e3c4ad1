// What the fuzz targets share: a scratch folder (memory-backed where the machine has one), file
// helpers, the words of the shipped data for dictionaries, and the start-up modes in which a
// target writes its seeds and dictionary instead of fuzzing (`./run fuzz` uses them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace skyreel_fuzz {

// A folder of this process's own, removed at exit; Reset() empties it before each input.
const std::filesystem::path& Scratch();
void Reset();

void WriteFile(const std::filesystem::path& file, const void* data, size_t size);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// Every shipped data file (under the game's data folder) with this extension, sorted.
std::vector<std::filesystem::path> ShippedFiles(const std::string& extension);
// The keys and short string values of every shipped JSON file with these extensions, the JSON
// literals, and numbers at the edges of what a field can hold.
std::set<std::string> JsonWords(const std::vector<std::string>& extensions);
// Every component type's name and field names.
std::set<std::string> ComponentWords();

// Called from LLVMFuzzerInitialize. With SKYREEL_FUZZ_SEEDS=DIR set, `writeSeeds(DIR)` runs; with
// SKYREEL_FUZZ_DICT=FILE set, `words()` is written there as a libFuzzer dictionary. Either
// ends the process.
void SetupModes(const std::function<void(const std::filesystem::path&)>& writeSeeds,
                const std::function<std::set<std::string>()>& words);

// Mutes what the game prints for players and data authors: a line per input would slow the
// run down to the speed of the terminal.
void Silence();

// Ends the run as a finding: a broken promise that is no crash (a moved save that differs).
[[noreturn]] void Fail(const std::string& what);

} // namespace skyreel_fuzz
