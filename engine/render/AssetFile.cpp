/*
 * Turns a file into parsed JSON, stopping at a failed read so that its error is kept, and matches
 * requested types exactly or as Asset.
 */
#include "engine/render/AssetFile.h"

#include "engine/core/Asset.h"
#include "engine/data/DataFile.h"

namespace engine::asset_file {

bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::string text;
    return DataFile::ReadRegular(file, text, error) && DataFile::ParseJson(text, out, error);
}

bool Wants(std::type_index asked, std::type_index kind) {
    return asked == kind || asked == std::type_index(typeid(Asset));
}

} // namespace engine::asset_file
