/*
 * Loads textures, materials and meshes from files by extension. One loader per extension is
 * registered with Resources during static initialization; each turns down requests for other asset
 * types, and the two JSON loaders read and parse the file, then pass the result to
 * MaterialFromJson or MeshFromJson. Failure is reported as a null result with text in `error`, and
 * several steps test that string rather than the result, so it must be empty on entry. A material
 * asks Resources for its textures while it is being parsed.
 */
#include "engine/render/RenderAssets.h"

#include "engine/data/Resources.h"

#include <fstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// Exactly n numbers.
bool Floats(const Json& j, float* out, size_t n) {
    // The size is checked before anything is written, so `out` needs room for n floats only. On
    // failure it may be partly filled: [1, "x"] with n = 2 stores 1 and then returns false, which
    // is why callers read into scratch arrays.
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Starts from ones so that a missing fourth number leaves alpha at 1: [1, 0, 0] gives (1, 0, 0,
// 1). `c` is assigned only on success, and values are not clamped.
bool ReadColor(const Json& j, Color& c) {
    float f[4] = {1, 1, 1, 1};
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        f[i] = j[i].get<float>();
    }
    c = Color{f[0], f[1], f[2], f[3]};
    return true;
}

bool ReadVec2(const Json& j, Vec2& v) {
    float f[2];
    if (!Floats(j, f, 2)) return false;
    v = Vec2(f[0], f[1]);
    return true;
}

// A null result has two meanings: JSON null is a deliberate "no texture" and leaves `error` alone,
// while a wrong type or a failed load fills it. Callers must therefore test `error`, not the
// pointer.
std::shared_ptr<Texture> TextureAt(const Json& j, const std::string& where, std::string& error) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        error = where + ": expected a texture path";
        return nullptr;
    }
    auto t = Resources::LoadAsset<Texture>(j.get<std::string>());
    if (!t) error = where + ": no texture \"" + j.get<std::string>() + "\"";
    return t;
}

// Matches names exactly, case included, so "opaque" is not "Opaque". `out` keeps its value when
// nothing matches.
template <class E>
bool ReadEnum(const Json& j, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    if (!j.is_string()) return false;
    for (auto& [n, v] : names)
        if (j.get<std::string>() == n) {
            out = v;
            return true;
        }
    return false;
}

// Failure shows only in `error`: a file holding just `null` parses to the same value that is
// returned on failure.
Json ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open";
        return Json();
    }
    try {
        return Json::parse(in, nullptr, true, true);
    } catch (const Json::exception& e) {
        // Not only syntax: a number past the range of a double fails the parse as out_of_range.
        error = e.what();
        return Json();
    }
}

// A request for the base type Asset accepts whatever kind the extension gives; otherwise the types
// must be equal.
bool Wants(std::type_index asked, std::type_index kind) {
    return asked == kind || asked == std::type_index(typeid(Asset));
}

// The constant exists for its initializer, which performs the registrations before it is set.
const bool registered = [] {
    Resources::RegisterAssetLoader(".png",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       // A type mismatch returns null with `error` untouched,
                                       // unlike a failed load.
                                       if (!Wants(type, typeid(Texture))) return nullptr;
                                       return Texture::LoadFile(file.string(), &error);
                                   });
    Resources::RegisterAssetLoader(".material",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!Wants(type, typeid(Material))) return nullptr;
                                       Json j = ReadJsonFile(file, error);
                                       // ReadJsonFile never clears `error`, so text left in it by
                                       // the caller would reject even a good file.
                                       return error.empty() ? MaterialFromJson(j, error) : nullptr;
                                   });
    Resources::RegisterAssetLoader(".mesh",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!Wants(type, typeid(Mesh))) return nullptr;
                                       Json j = ReadJsonFile(file, error);
                                       return error.empty() ? MeshFromJson(j, error) : nullptr;
                                   });
    return true;
}();

} // namespace

// Fields left out keep Material's own defaults, and an unknown key fails the whole material, so a
// misspelling cannot pass unnoticed. The half-filled material is dropped on any error.
std::shared_ptr<Material> MaterialFromJson(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "/: expected an object";
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        const std::string at = "/" + k;
        // Simple fields clear `ok` and share the "bad value" message below; branches that know a
        // more exact place set `error` and return at once.
        bool ok = true;
        if (k == "shader")
            ok = ReadEnum(v, m->shader,
                          {{"Unlit", ShaderKind::Unlit},
                           {"FlatLit", ShaderKind::FlatLit},
                           {"Overlay", ShaderKind::Overlay}});
        else if (k == "blend")
            ok = ReadEnum(v, m->blend,
                          {{"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}});
        else if (k == "cull")
            ok = ReadEnum(v, m->cull, {{"Back", CullMode::Back}, {"Off", CullMode::Off}});
        else if (k == "color")
            ok = ReadColor(v, m->color);
        else if (k == "mainTexture") {
            m->mainTexture = TextureAt(v, at, error);
            if (!error.empty()) return nullptr;
        } else if (k == "mainTextureOffset")
            ok = ReadVec2(v, m->mainTextureOffset);
        else if (k == "mainTextureScale")
            ok = ReadVec2(v, m->mainTextureScale);
        else if (k == "textures") {
            if (!v.is_array()) ok = false;
            // Testing `ok` first keeps the loop off a value that is not an array, where indexing
            // by number would throw.
            for (size_t i = 0; ok && i < v.size(); ++i) {
                const Json& s = v[i];
                const std::string sat = at + "/" + std::to_string(i);
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                    error = sat + ": expected { \"name\": ..., \"texture\": ... }";
                    return nullptr;
                }
                const std::string name = s["name"].get<std::string>();
                // A missing "texture" reads as JSON null, so the slot is set without a texture and
                // no error is raised.
                m->SetTexture(name, TextureAt(s.value("texture", Json()), sat + "/texture", error));
                if (!error.empty()) return nullptr;
                // Written to the slot even when the entry omits them, as offset (0, 0) and scale
                // (1, 1).
                Vec2 off(0.0f), scale(1.0f);
                if (s.contains("offset") && !ReadVec2(s["offset"], off)) {
                    error = sat + "/offset: expected [x, y]";
                    return nullptr;
                }
                if (s.contains("scale") && !ReadVec2(s["scale"], scale)) {
                    error = sat + "/scale: expected [x, y]";
                    return nullptr;
                }
                m->SetTextureOffset(name, off);
                m->SetTextureScale(name, scale);
            }
        } else {
            error = at + ": unknown field";
            return nullptr;
        }
        if (!ok) {
            error = at + ": bad value " + v.dump();
            return nullptr;
        }
    }
    return m;
}

std::shared_ptr<Mesh> MeshFromJson(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "/: expected an object";
        return nullptr;
    }
    // Colours may leave out alpha (opaque): three or four numbers.
    auto list = [&](const char* key, size_t n, auto&& store) {
        // An absent list is not an error; its vector just stays empty.
        if (!j.contains(key)) return true;
        const Json& a = j[key];
        if (!a.is_array()) {
            error = std::string("/") + key + ": expected a list";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            float f[4] = {1, 1, 1, 1};
            // Anything but an array counts as size 0, which matches no expected size. Floats is
            // then given `got`, not n, so a colour of three numbers fills f[0] to f[2] and f[3]
            // stays 1.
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
    // Stops at the first list that fails, so `error` describes that one.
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
            // A number written as 1.0 is stored as floating point and refused here.
            if (!i.is_number_integer()) {
                error = "/triangles: expected integers";
                return nullptr;
            }
            t.push_back(i.get<int>());
        }
    }
    // Runs after the known fields are read, so a bad value in one of those is reported before an
    // unknown key.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "vertices" && it.key() != "uv" && it.key() != "colors" &&
            it.key() != "triangles") {
            error = "/" + it.key() + ": unknown field";
            return nullptr;
        }
    // Each list may be empty or match the vertices: with 4 vertices, 0 or 4 uv entries pass and 3
    // fail.
    if ((!uv.empty() && uv.size() != v.size()) || (!c.empty() && c.size() != v.size())) {
        error = "/: uv and colors need one entry per vertex";
        return nullptr;
    }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(v));
    m->SetUV(std::move(uv));
    m->SetColors(std::move(c));
    // Comes after SetVertices because the indices are checked against the vertices the mesh
    // already holds.
    if (!m->SetTriangles(std::move(t))) {
        error = "/triangles: a count not divisible by 3, or an index past the last vertex";
        return nullptr;
    }
    return m;
}

} // namespace engine
