/*
 * Builds materials from JSON files and registers the loader for their extension. The plain fields
 * are read by reflection and the "textures" list is then applied slot by slot through Material's
 * setters. Problems collect in one DataReadContext, and a single one is enough to discard the
 * material.
 */
#include "engine/render/MaterialLoader.h"

#include "engine/core/FieldCodecs.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/Resources.h"
#include "engine/render/AssetFile.h"

namespace engine {

void Material::Reflect(StructReflector<Material>& r) {
    SKY_FIELD(shader);
    SKY_FIELD(blend);
    SKY_FIELD(cull);
    SKY_FIELD(color);
    SKY_FIELD(mainTexture);
    SKY_FIELD(mainTextureOffset);
    SKY_FIELD(mainTextureScale);
}

namespace {

using Json = nlohmann::json;

// One entry of "textures": a named slot.
struct SlotFile {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 offset{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
    static void Reflect(StructReflector<SlotFile>& r) {
        SKY_FIELD(name);
        SKY_FIELD(texture);
        SKY_FIELD(offset);
        SKY_FIELD(scale);
    }
};

// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool registered = [] {
    Resources::RegisterAssetLoader(".material",
                                   [](const std::filesystem::path& file, const std::string&,
                                      std::type_index type,
                                      std::string& error) -> std::shared_ptr<Asset> {
                                       // A request for another kind returns null with the error
                                       // untouched, unlike a failed read.
                                       if (!asset_file::Wants(type, typeid(Material)))
                                           return nullptr;
                                       Json j;
                                       if (!asset_file::ReadJson(file, j, error)) return nullptr;
                                       return MaterialFromJson(j, error);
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
    DataReadContext ctx;
    // Works on a copy because j is const and "textures" is not among the fields Material reflects;
    // it is read separately below.
    Json fields = j;
    fields.erase("textures");
    ReadField(fields, *m, ctx);
    if (j.contains("textures")) {
        PointerSegment at(ctx, "textures");
        std::vector<SlotFile> slots;
        if (ReadField(j["textures"], slots, ctx))
            for (size_t i = 0; i < slots.size(); ++i) {
                // A nameless slot is reported under its index and skipped, so the remaining slots
                // are still applied, though the material is refused at the end.
                if (slots[i].name.empty()) {
                    PointerSegment slot(ctx, i);
                    ctx.Error("a texture slot needs its \"name\"");
                    continue;
                }
                // Entries are applied in order, so a repeated name takes the later entry's values,
                // defaults included. An entry named "_MainTex" likewise replaces the main texture,
                // offset and scale read above.
                m->SetTexture(slots[i].name, slots[i].texture);
                m->SetTextureOffset(slots[i].name, slots[i].offset);
                m->SetTextureScale(slots[i].name, slots[i].scale);
            }
    }
    error = ctx.FirstProblem();
    return error.empty() ? m : nullptr;
}

} // namespace engine
