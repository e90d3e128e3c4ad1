// The data checker, and through it the scene and template loader, on a data folder made from
// the input: the bytes up to the first NUL are the scene (scenes/Fuzz.json, the only one in
// build.json), each later NUL-separated part a template resources/fuzz/t<N>.json that the
// scene and the other parts may place as "fuzz/t<N>". Shipped templates and assets resolve too.
#include "engine/core/BuildPaths.h"
#include "engine/data/DataChecker.h"
#include "fuzz/FuzzSupport.h"

#include <string>

namespace {

namespace fs = std::filesystem;
using namespace skyreel_fuzz;

constexpr size_t kMaxTemplates = 8;

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? std::string(1, '\0') : "") + parts[i];
    return out;
}

void WriteSeeds(const fs::path& dir) {
    int n = 0;
    auto seed = [&](const std::vector<std::string>& parts) {
        WriteFile(dir / ("seed-" + std::to_string(n++)), Join(parts));
    };
    for (const fs::path& scene : ShippedFiles(".json"))
        if (scene.parent_path().filename() == "scenes") seed({ReadFile(scene)});
    // Each shipped template as a part that the scene places.
    const std::string placesT0 = R"({ "objects": [ { "template": "fuzz/t0" } ] })";
    for (const fs::path& file : ShippedFiles(".json"))
        if (file.parent_path().filename() != "scenes" && file.filename() != "build.json")
            seed({placesT0, ReadFile(file)});
    // Templates placing templates, with overrides and references along the chain.
    seed({placesT0, R"({ "name": "A", "children": [ { "template": "fuzz/t1" } ] })",
          R"({ "name": "B", "children": [ { "template": "fuzz/t2", "overrides": [
                 { "path": "C", "name": "D", "position": [1, 2, 3] } ] } ] })",
          R"({ "name": "C", "children": [ { "name": "C" } ] })"});
    seed({R"({ "objects": [ { "name": "Root", "template": "fuzz/t0", "overrides": [
              { "path": "", "type": "Transform", "index": 0, "fields": {} } ] } ] })",
          R"({ "name": "T", "layer": 3, "active": false, "tag": "x",
               "children": [ { "template": "fuzz/t0" } ] })"});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Silence();
    SetupModes(WriteSeeds, [] {
        std::set<std::string> words = JsonWords({".json"});
        words.merge(ComponentWords());
        for (size_t i = 0; i < kMaxTemplates; ++i) {
            words.insert("\"fuzz/t" + std::to_string(i) + "\"");
            words.insert("\"res:fuzz/t" + std::to_string(i) + "\"");
        }
        words.insert(std::string(1, '\0'));
        return words;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reset();
    const fs::path root = Scratch() / "data";
    const std::string input(reinterpret_cast<const char*>(data), size);
    WriteFile(root / "build.json", std::string(R"({ "scenes": ["Fuzz"] })"));
    size_t start = 0;
    for (size_t part = 0; part <= kMaxTemplates && start <= input.size(); ++part) {
        size_t end = part == kMaxTemplates ? input.size() : input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        const fs::path file =
            part == 0 ? root / "scenes" / "Fuzz.json"
                      : root / "resources" / "fuzz" / ("t" + std::to_string(part - 1) + ".json");
        WriteFile(file, input.substr(start, end - start));
        start = end + 1;
    }
    engine::DataChecker::Check(root, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    return 0;
}
