/*
 * Gives a fuzz process one scratch folder, plus the file and word helpers its targets build seeds,
 * dictionaries and inputs with. Start-up goes through SetupModes, which may exit before any input
 * runs; after that the targets call Reset for each input and write below Scratch(). The folder is
 * made on first use and removed by a static's destructor, so a normal exit cleans it up while the
 * abort in Fail leaves it in place.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/BuildPaths.h"
#include "engine/core/Reflection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace skyreel_fuzz {

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::error_code ec;
        // The error code makes a missing /dev/shm a plain false instead of an exception, so such a
        // machine falls through to the temp folder.
        fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
        std::string pattern = (base / "skyreel-fuzz-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so `pattern` then holds the real, unique path and
        // parallel processes stay apart.
        if (!mkdtemp(pattern.data())) Fail("no scratch folder under " + base.string());
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // Removal errors go into `ec`, as an exception leaving a destructor would terminate the
        // process.
        fs::remove_all(path, ec);
    }
};

ScratchFolder& Folder() {
    static ScratchFolder folder;
    return folder;
}

// Walks the document recursively: {"a": ["b", 3]} adds "a" and "b" with their quotes, while
// numbers, booleans and nulls add nothing. Keys are kept at any length, string values only up to
// 40 bytes.
void Collect(const nlohmann::json& j, std::set<std::string>& words) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            words.insert("\"" + it.key() + "\"");
            Collect(it.value(), words);
        }
    } else if (j.is_array()) {
        for (const auto& e : j)
            Collect(e, words);
    } else if (j.is_string() && j.get<std::string>().size() <= 40) {
        words.insert("\"" + j.get<std::string>() + "\"");
    }
}

// A dictionary entry: quoted, with quotes, backslashes and unprintable bytes escaped.
std::string DictEntry(const std::string& word) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "\"";
    // Unsigned, so bytes from 0x80 up stay positive in the range test and the hex index. A newline
    // (10) becomes \x0A.
    for (unsigned char c : word) {
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace

const fs::path& Scratch() {
    return Folder().path;
}

// Empties the folder but keeps the folder itself, so the path from Scratch() stays valid between
// inputs.
void Reset() {
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(Scratch(), ec)) {
        // Inputs may leave folders without permissions (the store's may): give them back first.
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(entry.path(), ec);
    }
}

void WriteFile(const fs::path& file, const void* data, size_t size) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open leaves the stream in a failed state too, so this one test covers both opening
    // and writing.
    if (!out) Fail("cannot write " + file.string());
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    WriteFile(file, bytes.data(), bytes.size());
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> ShippedFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(SKYREEL_DATA_DIR))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the seed numbers stable from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::set<std::string> JsonWords(const std::vector<std::string>& extensions) {
    std::set<std::string> words = {
        "true",      "false",        "null",       "{}", "[]",  "1e308",  "1e309",
        "-1e309",    "2147483648",   "4294967296", "-1", "0.5", "1e-320", "18446744073709551616",
        "[0, 0, 0]", "[1, 1, 1, 1]", "//",         "/*", "*/"};
    for (const std::string& extension : extensions)
        for (const fs::path& file : ShippedFiles(extension)) {
            // The last two arguments turn exceptions off and allow comments; a file that does not
            // parse comes back discarded and adds no words.
            auto j = nlohmann::json::parse(ReadFile(file), nullptr, false, true);
            if (!j.is_discarded()) Collect(j, words);
        }
    return words;
}

std::set<std::string> ComponentWords() {
    std::set<std::string> words;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        words.insert("\"" + type->name + "\"");
        type->ForEachField([&](const engine::FieldInfo& f) { words.insert("\"" + f.name + "\""); });
    }
    return words;
}

void SetupModes(const std::function<void(const fs::path&)>& writeSeeds,
                const std::function<std::set<std::string>()>& words) {
    const char* seeds = std::getenv("SKYREEL_FUZZ_SEEDS");
    const char* dict = std::getenv("SKYREEL_FUZZ_DICT");
    if (seeds && *seeds) {
        fs::create_directories(seeds);
        writeSeeds(seeds);
    }
    if (dict && *dict) {
        std::ofstream out(dict, std::ios::trunc);
        for (const std::string& word : words())
            out << DictEntry(word) << "\n";
    }
    // Tested after both blocks, so one run can write seeds and dictionary together. An empty
    // variable counts as unset.
    if ((seeds && *seeds) || (dict && *dict)) std::exit(0);
}

void Silence() {
    // std::cerr with its fail bit set drops everything written to it.
    std::cerr.setstate(std::ios::badbit);
}

void Fail(const std::string& what) {
    // Written through stdio because Silence mutes std::cerr but not stderr.
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

} // namespace skyreel_fuzz
