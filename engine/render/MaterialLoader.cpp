#include "engine/render/MaterialLoader.h"

#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using namespace asset_file;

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

const bool registered = [] {
    Resources::RegisterAssetLoader(".material",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!Wants(type, typeid(Material))) return nullptr;
                                       Json j = ReadJson(file, error);
                                       return error.empty() ? MaterialFromJson(j, error) : nullptr;
                                   });
    return true;
}();

} // namespace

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
            for (size_t i = 0; ok && i < v.size(); ++i) {
                const Json& s = v[i];
                const std::string sat = at + "/" + std::to_string(i);
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                    error = sat + ": expected { \"name\": ..., \"texture\": ... }";
                    return nullptr;
                }
                const std::string name = s["name"].get<std::string>();
                m->SetTexture(name, TextureAt(s.value("texture", Json()), sat + "/texture", error));
                if (!error.empty()) return nullptr;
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

} // namespace engine
