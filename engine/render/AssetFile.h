#pragma once
// What the render asset loaders share: reading a JSON asset file, the kind a caller asked for,
// and the small value readers of the two JSON formats.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

namespace engine::asset_file {

// The parsed file; null with `error` set when it can't be read or parsed.
nlohmann::json ReadJson(const std::filesystem::path& file, std::string& error);
// Whether a loader of `kind` answers a request for `asked` (a plain Asset asks for any kind).
bool Wants(std::type_index asked, std::type_index kind);
// Exactly n numbers.
bool Floats(const nlohmann::json& j, float* out, size_t n);
// Three or four numbers (alpha 1 when left out).
bool ReadColor(const nlohmann::json& j, Color& c);
bool ReadVec2(const nlohmann::json& j, Vec2& v);

} // namespace engine::asset_file
