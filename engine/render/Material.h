#pragma once
// How a renderer colours its pixels: a shader kind, a colour, textures and the blend/cull state.
// Every pixel is texture × colour × vertex colour, alpha included (the flat-lit kind also scales
// rgb by its light; the overlay kind layers its named slots over the main texture).

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ShaderKind {
    Unlit,   // texture (white without one) × colour × vertex colour
    FlatLit, // as Unlit, rgb lit by one directional light per face: for the low-poly models
    Overlay, // full-screen film effect: named slots composited over the main texture
};

enum class BlendMode {
    Opaque,      // alpha ignored, depth written
    Transparent, // blended over what is drawn by its alpha, depth tested but not written
};

enum class CullMode {
    Back, // front faces are clockwise on screen; the others are hidden
    Off,  // both faces drawn, whatever the inverted-culling switch or a mirrored node says
};

struct TextureSlot {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 offset{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
};

class Material : public Asset {
public:
    // The name the main texture answers to among the named slots.
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    ShaderKind shader = ShaderKind::Unlit;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    std::shared_ptr<Texture> mainTexture;
    // Sampled at uv·scale + offset, repeating.
    Vec2 mainTextureOffset{0.0f, 0.0f};
    Vec2 mainTextureScale{1.0f, 1.0f};

    bool transparent() const { return blend == BlendMode::Transparent; }

    // The fields of a ".material" file other than its "textures" (engine/render/MaterialLoader).
    static void Reflect(StructReflector<Material>& r);

    // Named slots; "_MainTex" reads and writes the main texture. Setting an unknown name adds a
    // slot; reading one gives none / offset 0 / scale 1.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> tex);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vec2& offset);
    Vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vec2& scale);
    Vec2 GetTextureScale(const std::string& name) const;
    bool HasTexture(const std::string& name) const;

    // The named slots other than the main texture, in the order they were first set.
    const std::vector<TextureSlot>& slots() const { return slots_; }

private:
    TextureSlot* FindSlot(const std::string& name);
    const TextureSlot* FindSlot(const std::string& name) const;
    TextureSlot& Slot(const std::string& name);

    std::vector<TextureSlot> slots_;
};

} // namespace engine

template <>
struct engine::EnumNames<engine::ShaderKind> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names{
            {"Unlit", 0}, {"FlatLit", 1}, {"Overlay", 2}};
        return names;
    }
};

template <>
struct engine::EnumNames<engine::BlendMode> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names{{"Opaque", 0},
                                                                    {"Transparent", 1}};
        return names;
    }
};

template <>
struct engine::EnumNames<engine::CullMode> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names{{"Back", 0}, {"Off", 1}};
        return names;
    }
};
