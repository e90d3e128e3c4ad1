// The mesh of one piece of text: whenever the text changes (and whenever the renderer is
// enabled) it lays the text out with the parser and rebuilds the mesh from the glyph quads,
// then gives every vertex the renderer's colour. Colour and alpha changes only rewrite the
// vertex colours.
//
// The mesh lies in the object's local plane z = 0, placed by `anchor` and `alignment` around
// the object's origin. The font is a baked font resource ("fonts/Body"): its description
// (.json) gives the glyph widths, its picture (.png) the texture. A renderer without a material
// gets the font's shared text material (the atlas, blended, both faces).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "text/TextParser.h"
#include "text/UIFont.h"

#include <memory>
#include <string>
#include <vector>

template <>
struct engine::EnumNames<TextParser::Anchor> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {
            {"Top", 0}, {"Middle", 1}, {"Bottom", 2}};
        return names;
    }
};
template <>
struct engine::EnumNames<TextParser::Alignment> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {
            {"Left", 0}, {"Center", 1}, {"Right", 2}};
        return names;
    }
};

class UITextRenderer : public engine::Behaviour {
    SKY_COMPONENT(UITextRenderer, engine::Behaviour)

    float fontSize = 10;     // glyph height, local units
    float lineSpace = 10;    // distance between line centres
    float spaceWidth = 1;    // gap per space
    engine::Vec2 rect{0, 0}; // text box; x is the wrap width
    bool wrapWords = false;
    TextParser::Anchor anchor = TextParser::Anchor::Top;
    TextParser::Alignment alignment = TextParser::Alignment::Left;
    // Resource path of a baked font; empty: no font, nothing is drawn.
    std::string font;
    std::string textSource;
    engine::Color colorSource{1, 1, 1, 1};
    // The current mesh's vertex colours.
    std::vector<engine::Color> colors;

    const std::string& text() const { return textSource; }
    void setText(const std::string& value);
    void RenderText(const std::string& value) { setText(value); }

    engine::Color color() const { return colorSource; }
    // An equal colour does nothing.
    void setColor(engine::Color value);
    float alpha() const { return colorSource.a; }
    // An equal alpha does nothing.
    void setAlpha(float value);

    // The mesh holder on the same object, looked up once.
    engine::MeshFilter* meshFilter();
    // The loaded font, or null (no path, or a path that names no font).
    const UIFont* uiFont();
    // Uses this font instead of the `font` resource (tests, generated fonts).
    void SetFont(std::shared_ptr<const UIFont> value);

    void Render();
    // Every vertex colour of the current text mesh becomes colorSource.
    void UpdateColor();
    static std::vector<engine::Color> GenerateColor(int count);

    // The font resource's shared text material: its atlas, blended over what is behind, both
    // faces drawn. Null when the font has no picture.
    static std::shared_ptr<engine::Material> FontMaterial(const std::string& fontPath);
    // A font resource's description, loaded once per run; null when missing or broken.
    static std::shared_ptr<const UIFont> LoadFont(const std::string& fontPath);

    void OnEnable() override { Render(); }

private:
    engine::Ref<engine::MeshFilter> meshFilterPointer;
    std::shared_ptr<const UIFont> fontSource;
    std::string loadedFont;
};
