#include "engine/render/AssetFile.h"

#include <fstream>

namespace engine::asset_file {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file, std::string& error) {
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

bool Wants(std::type_index asked, std::type_index kind) {
    return asked == kind || asked == std::type_index(typeid(Asset));
}

bool Floats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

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

} // namespace engine::asset_file
