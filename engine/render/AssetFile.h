#pragma once
// What the render asset loaders share: reading a JSON asset file, and the kind a caller asked for.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

namespace engine::asset_file {

// The parsed file; false with `error` set when it can't be read or parsed.
bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
// Whether a loader of `kind` answers a request for `asked` (a plain Asset asks for any kind).
bool Wants(std::type_index asked, std::type_index kind);

} // namespace engine::asset_file
