// ".png" files: textures, read by Texture::LoadDeferred. The loader registers itself with
// Resources.
#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

using asset_file::Wants;

const bool registered = [] {
    Resources::RegisterAssetLoader(
        ".png",
        [](const std::filesystem::path& file, const std::string& path, std::type_index type,
           std::string& error) -> std::shared_ptr<Asset> {
            if (!Wants(type, typeid(Texture))) return nullptr;
            // Pixels decoded ahead or at first use: start-up reads
            // every texture of a screen, and decoding is most of it.
            return Texture::LoadDeferred(file.string(), "resources/" + path + ".png", &error);
        });
    return true;
}();

} // namespace

} // namespace engine
