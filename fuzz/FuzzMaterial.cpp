// The material reader on a .material file holding the input; textures it names are looked up in
// the shipped data and the build's generated assets.
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace skyreel_fuzz;

void WriteSeeds(const fs::path& dir) {
    int n = 0;
    for (const fs::path& file : ShippedFiles(".material"))
        WriteFile(dir / ("seed-" + std::to_string(n++)), ReadFile(file));
    WriteFile(dir / ("seed-" + std::to_string(n++)),
              std::string(R"({ "shader": "FlatLit", "blend": "Transparent", "cull": "Off",
                  "color": [1, 0.5, 0.25, 0.5], "mainTexture": "fonts/Body",
                  "mainTextureOffset": [0.5, 0], "mainTextureScale": [2, 2],
                  "textures": [ { "name": "_Detail", "texture": null, "offset": [0, 1],
                  "scale": [1, 1] } ] })"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Silence();
    engine::Resources::SetQuiet(true);
    SetupModes(WriteSeeds, [] { return JsonWords({".material"}); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reset();
    WriteFile(Scratch() / "resources" / "fuzz.material", data, size);
    engine::Resources::SetRoots({Scratch(), SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    engine::Resources::ClearErrors();
    engine::Runtime runtime; // a fresh asset cache
    engine::Resources::LoadAsset<engine::Material>("fuzz");
    return 0;
}
