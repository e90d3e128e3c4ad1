/*
 * Builds and recolours the mesh of a text. Render takes the font from uiFont, has TextParser lay
 * out the string, joins the glyphs into one mesh for the object's mesh filter and finishes with
 * UpdateColor. setText runs that whole path, while setColor and setAlpha only reach the last step.
 * Font descriptions and materials are kept in static caches keyed by font path, so texts naming
 * the same font share them.
 */
#include "text/UITextRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/data/Resources.h"
#include "engine/render/Renderer.h"

#include <map>

using engine::Color;

SKY_REFLECT(UITextRenderer) {
    SKY_FIELD(fontSize);
    SKY_FIELD(lineSpace);
    SKY_FIELD(spaceWidth);
    SKY_FIELD(rect);
    SKY_FIELD(wrapWords);
    SKY_FIELD(anchor);
    SKY_FIELD(alignment);
    SKY_FIELD(font);
    SKY_FIELD(textSource);
    SKY_FIELD(colorSource);
    // An empty font path is accepted, as it means no font. The check uses the same LoadFont as
    // rendering, so it also fills the font cache.
    r.Validator([](const UITextRenderer& t, std::vector<std::string>& problems) {
        if (!t.font.empty() && !UITextRenderer::LoadFont(t.font))
            problems.push_back("font: no baked font \"" + t.font + "\" (expected resources/" +
                               t.font + ".json)");
        if (t.wrapWords && t.rect.x <= 0)
            problems.push_back("rect: wrapping words needs a wrap width (rect.x) above 0");
    });
}

namespace {

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

std::shared_ptr<const UIFont> UITextRenderer::LoadFont(const std::string& fontPath) {
    // Fonts are read once per run and shared by every text that uses them.
    static std::map<std::string, std::shared_ptr<const UIFont>> cache;
    auto it = cache.find(fontPath);
    if (it != cache.end()) return it->second;
    std::shared_ptr<const UIFont> loaded;
    if (engine::Resources::CheckPath(fontPath).empty()) {
        std::filesystem::path file = engine::Resources::Locate(fontPath, {".json"});
        if (!file.empty()) {
            try {
                loaded = std::make_shared<UIFont>(UIFont::Load(file));
            } catch (const std::exception& e) {
                engine::Resources::ReportError({fontPath + ".json", "", e.what()});
            }
        }
    }
    // A failed load is stored as null too, so a bad path is looked up and reported once, not at
    // every Render.
    cache[fontPath] = loaded;
    return loaded;
}

// Texts of one font get the same material object, so changing it for one changes it for the
// others. A missing texture is remembered as null.
std::shared_ptr<engine::Material> UITextRenderer::FontMaterial(const std::string& fontPath) {
    static std::map<std::string, std::shared_ptr<engine::Material>> cache;
    auto it = cache.find(fontPath);
    if (it != cache.end()) return it->second;
    std::shared_ptr<engine::Material> m;
    if (auto tex = engine::Resources::LoadAsset<engine::Texture>(fontPath)) {
        m = std::make_shared<engine::Material>();
        m->blend = engine::BlendMode::Transparent;
        m->cull = engine::CullMode::Off;
        m->mainTexture = tex;
    }
    cache[fontPath] = m;
    return m;
}

engine::MeshFilter* UITextRenderer::meshFilter() {
    if (!meshFilterPointer) meshFilterPointer = GetComponent<engine::MeshFilter>();
    return meshFilterPointer.get();
}

// Marking the current path as loaded makes uiFont keep this font until `font` names another path.
// A null value with a path set makes uiFont go back to the resource. Nothing is redrawn until the
// next Render.
void UITextRenderer::SetFont(std::shared_ptr<const UIFont> value) {
    fontSource = std::move(value);
    loadedFont = font;
}

const UIFont* UITextRenderer::uiFont() {
    // Looks the font up again when the path has changed, or when a path is set but no font is
    // held. After a failed load the second case holds at each call, but LoadFont then answers from
    // its cache.
    if (loadedFont != font || (!fontSource && !font.empty())) {
        loadedFont = font;
        fontSource = font.empty() ? nullptr : LoadFont(font);
    }
    return fontSource.get();
}

// There is no equality test as in setColor: setting the same string again rebuilds the mesh and so
// picks up changed layout fields.
void UITextRenderer::setText(const std::string& value) {
    textSource = value;
    Render();
}

void UITextRenderer::setColor(Color value) {
    if (SameColor(value, colorSource)) return;
    colorSource = value;
    UpdateColor();
}

void UITextRenderer::setAlpha(float value) {
    if (value == colorSource.a) return;
    colorSource.a = value;
    UpdateColor();
}

std::vector<Color> UITextRenderer::GenerateColor(int count) {
    return std::vector<Color>(static_cast<size_t>(count > 0 ? count : 0), Color{1, 1, 1, 1});
}

void UITextRenderer::Render() {
    const UIFont* f = uiFont();
    if (!f) return; // the old mesh stays
    engine::MeshFilter* holder = meshFilter();
    if (!holder) return;
    if (auto* r = GetComponent<engine::Renderer>(); r && !r->sharedMaterial())
        if (auto m = FontMaterial(font)) r->setSharedMaterial(m);

    // The old mesh is emptied first: whoever still holds it sees no stale glyphs.
    if (holder->sharedMesh()) holder->sharedMesh()->Clear();

    // The parser keeps a reference to the font; fontSource keeps that font alive during the
    // layout.
    TextParser parser(*f, wrapWords, rect, lineSpace, spaceWidth, fontSize);
    TextParser::Page page = parser.ParseText(textSource);
    page.SetAnchor(anchor);
    page.SetAlignment(alignment);
    std::vector<MeshChar> glyphs = page.characters();
    // An empty text ends here, leaving the holder with the mesh emptied above.
    if (glyphs.empty()) return;

    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<int> triangles;
    vertices.reserve(glyphs.size() * 4);
    uv.reserve(glyphs.size() * 4);
    triangles.reserve(glyphs.size() * 6);
    for (const MeshChar& g : glyphs) {
        // Glyph indices count from the glyph's own first vertex. With four vertices per glyph the
        // third glyph has base 8, so its index 2 becomes 10.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), g.vertices.begin(), g.vertices.end());
        uv.insert(uv.end(), g.uv.begin(), g.uv.end());
        for (int t : g.triangles)
            triangles.push_back(t + base);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    // Counted before the vector is moved into the mesh, after which its size can no longer be
    // relied on.
    const int count = static_cast<int>(vertices.size());
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    // White only fills the list to one colour per vertex; UpdateColor below replaces it with
    // colorSource.
    colors = GenerateColor(count);
    mesh->SetColors(colors);
    mesh->RecalculateBounds();
    holder->setSharedMesh(mesh);
    UpdateColor();
}

void UITextRenderer::UpdateColor() {
    engine::MeshFilter* holder = meshFilter();
    if (!holder || !holder->sharedMesh()) return;
    engine::Mesh& mesh = *holder->sharedMesh();
    // Sized from the mesh itself, so the colour count matches its vertices whatever `colors` held
    // before.
    colors.assign(mesh.vertices().size(), colorSource);
    mesh.SetColors(colors);
}
