// ".png" files: textures, read by Texture::LoadFile. The loader registers itself with Resources.
#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

using asset_file::Wants;

const bool registered = [] {
    Resources::RegisterAssetLoader(".png",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       if (!Wants(type, typeid(Texture))) return nullptr;
                                       return Texture::LoadFile(file.string(), &error);
                                   });
    return true;
}();

} // namespace

} // namespace engine
