/*
 * Stores textures with their offset and scale under names, sending the main texture's name to the
 * public main fields and other names to slots_. Setters create a missing slot through Slot, while
 * getters use FindSlot and fall back to defaults, so reading never adds one.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
bool IsMain(const std::string& name) {
    return name == Material::MAIN_TEXTURE;
}
} // namespace

TextureSlot* Material::FindSlot(const std::string& name) {
    for (TextureSlot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

const TextureSlot* Material::FindSlot(const std::string& name) const {
    for (const TextureSlot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

// The reference points into slots_ and may dangle once another slot is added, so use it at once.
TextureSlot& Material::Slot(const std::string& name) {
    if (TextureSlot* s = FindSlot(name)) return *s;
    // These defaults equal what the getters give for an unknown name, so setting one property
    // leaves the other two reading as before.
    slots_.push_back(TextureSlot{name, nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}});
    return slots_.back();
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> tex) {
    if (IsMain(name))
        mainTexture = std::move(tex);
    else
        Slot(name).texture = std::move(tex);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (IsMain(name)) return mainTexture;
    const TextureSlot* s = FindSlot(name);
    return s ? s->texture : nullptr;
}

void Material::SetTextureOffset(const std::string& name, const Vec2& offset) {
    if (IsMain(name))
        mainTextureOffset = offset;
    else
        Slot(name).offset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
    if (IsMain(name)) return mainTextureOffset;
    const TextureSlot* s = FindSlot(name);
    return s ? s->offset : Vec2(0.0f);
}

void Material::SetTextureScale(const std::string& name, const Vec2& scale) {
    if (IsMain(name))
        mainTextureScale = scale;
    else
        Slot(name).scale = scale;
}

Vec2 Material::GetTextureScale(const std::string& name) const {
    if (IsMain(name)) return mainTextureScale;
    const TextureSlot* s = FindSlot(name);
    return s ? s->scale : Vec2(1.0f);
}

// The main name counts even while mainTexture is null, and so does a slot that was given only an
// offset or scale.
bool Material::HasTexture(const std::string& name) const {
    return IsMain(name) || FindSlot(name) != nullptr;
}

} // namespace engine
