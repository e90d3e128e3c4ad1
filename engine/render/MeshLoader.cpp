#include "engine/render/MeshLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct MeshFile {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors; // three or four components each, in 0..1
    std::vector<int> triangles;
    static void Reflect(StructReflector<MeshFile>& r) {
        SKY_FIELD(vertices);
        SKY_FIELD(uv);
        SKY_FIELD(colors);
        SKY_FIELD(triangles);
    }
};

const bool registered = [] {
    Resources::RegisterAssetLoader(".mesh",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!asset_file::Wants(type, typeid(Mesh))) return nullptr;
                                       Json j;
                                       if (!asset_file::ReadJson(file, j, error)) return nullptr;
                                       return MeshFromJson(j, error);
                                   });
    return true;
}();

} // namespace

std::shared_ptr<Mesh> MeshFromJson(const Json& j, std::string& error) {
    DataReadContext ctx;
    MeshFile f;
    if (ReadField(j, f, ctx)) {
        const size_t n = f.vertices.size();
        if ((!f.uv.empty() && f.uv.size() != n) || (!f.colors.empty() && f.colors.size() != n))
            ctx.Error("uv and colors need one entry per vertex (" + std::to_string(n) +
                      " vertices)");
        PointerSegment at(ctx, "triangles");
        if (f.triangles.size() % 3 != 0)
            ctx.Error("a count of indices not divisible by 3: " +
                      std::to_string(f.triangles.size()));
        for (size_t i = 0; i < f.triangles.size(); ++i)
            if (f.triangles[i] < 0 || static_cast<size_t>(f.triangles[i]) >= n) {
                ctx.ErrorAt(std::to_string(i), "index " + std::to_string(f.triangles[i]) +
                                                   " names no vertex (there are " +
                                                   std::to_string(n) + ")");
                break;
            }
    }
    error = ctx.FirstProblem();
    if (!error.empty()) return nullptr;
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(f.vertices));
    m->SetUV(std::move(f.uv));
    m->SetColors(std::move(f.colors));
    m->SetTriangles(std::move(f.triangles));
    return m;
}

} // namespace engine
