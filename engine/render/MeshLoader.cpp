#include "engine/render/MeshLoader.h"

#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using namespace asset_file;

const bool registered = [] {
    Resources::RegisterAssetLoader(".mesh",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!Wants(type, typeid(Mesh))) return nullptr;
                                       Json j = ReadJson(file, error);
                                       return error.empty() ? MeshFromJson(j, error) : nullptr;
                                   });
    return true;
}();

} // namespace

std::shared_ptr<Mesh> MeshFromJson(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "/: expected an object";
        return nullptr;
    }
    // Colours may leave out alpha (opaque): three or four numbers.
    auto list = [&](const char* key, size_t n, auto&& store) {
        if (!j.contains(key)) return true;
        const Json& a = j[key];
        if (!a.is_array()) {
            error = std::string("/") + key + ": expected a list";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            float f[4] = {1, 1, 1, 1};
            const size_t got = a[i].is_array() ? a[i].size() : 0;
            const bool sized = got == n || (n == 4 && got == 3);
            if (!sized || !Floats(a[i], f, got)) {
                error = std::string("/") + key + "/" + std::to_string(i) + ": expected " +
                        std::to_string(n) + " numbers";
                return false;
            }
            store(f);
        }
        return true;
    };
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<Color> c;
    if (!list("vertices", 3, [&](float* f) { v.emplace_back(f[0], f[1], f[2]); }) ||
        !list("uv", 2, [&](float* f) { uv.emplace_back(f[0], f[1]); }) ||
        !list("colors", 4, [&](float* f) {
            c.push_back(Color{f[0], f[1], f[2], f[3]});
        }))
        return nullptr;
    std::vector<int> t;
    if (j.contains("triangles")) {
        const Json& a = j["triangles"];
        if (!a.is_array()) {
            error = "/triangles: expected a list";
            return nullptr;
        }
        for (const Json& i : a) {
            if (!i.is_number_integer()) {
                error = "/triangles: expected integers";
                return nullptr;
            }
            t.push_back(i.get<int>());
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "vertices" && it.key() != "uv" && it.key() != "colors" &&
            it.key() != "triangles") {
            error = "/" + it.key() + ": unknown field";
            return nullptr;
        }
    if ((!uv.empty() && uv.size() != v.size()) || (!c.empty() && c.size() != v.size())) {
        error = "/: uv and colors need one entry per vertex";
        return nullptr;
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(v));
    m->SetUV(std::move(uv));
    m->SetColors(std::move(c));
    if (!m->SetTriangles(std::move(t))) {
        error = "/triangles: a count not divisible by 3, or an index past the last vertex";
        return nullptr;
    }
    return m;
}

} // namespace engine
