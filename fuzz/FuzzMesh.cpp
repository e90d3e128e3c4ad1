// The mesh reader on a .mesh file holding the input, as a renderer would ask for it; a mesh it
// accepts must keep its promises (every index names a vertex, one uv and colour per vertex).
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/render/Mesh.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace skyreel_fuzz;

void WriteSeeds(const fs::path& dir) {
    int n = 0;
    for (const fs::path& file : ShippedFiles(".mesh"))
        WriteFile(dir / ("seed-" + std::to_string(n++)), ReadFile(file));
    WriteFile(dir / ("seed-" + std::to_string(n++)),
              std::string(R"({ "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "uv": [[0, 0],
                  [1, 0], [0, 1]], "colors": [[1, 0, 0], [0, 1, 0, 1], [0, 0, 1]],
                  "triangles": [0, 1, 2] })"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Silence();
    engine::Resources::SetQuiet(true);
    SetupModes(WriteSeeds, [] { return JsonWords({".mesh"}); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reset();
    WriteFile(Scratch() / "resources" / "fuzz.mesh", data, size);
    engine::Resources::SetRoots({Scratch()});
    engine::Resources::ClearErrors();
    engine::Runtime runtime; // a fresh asset cache
    auto mesh = engine::Resources::LoadAsset<engine::Mesh>("fuzz");
    if (!mesh) return 0;
    const size_t vertices = mesh->vertices().size();
    for (int index : mesh->triangles())
        if (index < 0 || static_cast<size_t>(index) >= vertices)
            Fail("a triangle index past the vertices");
    if (mesh->triangles().size() % 3) Fail("a triangle list not in triples");
    if (!mesh->uv().empty() && mesh->uv().size() != vertices) Fail("uv not one per vertex");
    if (!mesh->colors().empty() && mesh->colors().size() != vertices)
        Fail("colours not one per vertex");
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return 0;
}
