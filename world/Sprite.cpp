/*
 * Owns a quad mesh together with editable copies of its colours, vertices and texture coordinates.
 * Awake takes the quad from PrepareAhead or builds one; afterwards each setter edits its array and
 * hands the whole array back to the mesh. Before Awake the arrays are empty, so SetSize and
 * UpdateUV do nothing.
 */
#include "world/Sprite.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "text/MeshBuilder.h"

SKY_REFLECT(Sprite) {
    SKY_FIELD(size);
}

void Sprite::Awake() {
    // A quad prepared for another size is not used, since size may have changed in between.
    if (prepared_.mesh && prepared_.size == size) {
        mesh = std::move(prepared_.mesh);
        colors = std::move(prepared_.colors);
        vertices = std::move(prepared_.vertices);
        uv = std::move(prepared_.uv);
    } else {
        mesh = MeshBuilder::CreatePlane(size, 0, 0, 1, 1);
        colors = mesh->colors();
        vertices = mesh->vertices();
        uv = mesh->uv();
    }
    // Lets go of an unused prepared quad as well.
    prepared_ = {};
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->setSharedMesh(mesh);
}

void Sprite::PrepareAhead() {
    prepared_.mesh = MeshBuilder::CreatePlane(size, 0, 0, 1, 1);
    prepared_.size = size;
    prepared_.colors = prepared_.mesh->colors();
    prepared_.vertices = prepared_.mesh->vertices();
    prepared_.uv = prepared_.mesh->uv();
}

engine::Renderer* Sprite::meshRendererCache() {
    // The flag, not the pointer, records the search, so an object without a renderer is searched
    // only once. A renderer added after that is not noticed.
    if (!rendererLooked_) {
        renderer_ = GetComponent<engine::Renderer>();
        rendererLooked_ = true;
    }
    return renderer_.get();
}

void Sprite::SetVisibility(bool value) {
    if (engine::Renderer* r = meshRendererCache()) r->setEnabled(value);
}

void Sprite::SetColor(engine::Color color) {
    for (engine::Color& c : colors)
        c = color;
    if (mesh) mesh->SetColors(colors);
}

void Sprite::SetSize(engine::Vec2 value) {
    if (vertices.size() != 4) return;
    // Half extents keep the quad centred on the origin: a width of 2 puts its sides at x -1 and 1.
    // The size field keeps its own value.
    float w = value.x / 2, h = value.y / 2;
    vertices[0].x = vertices[1].x = -w;
    vertices[2].x = vertices[3].x = w;
    vertices[0].y = vertices[3].y = -h;
    vertices[1].y = vertices[2].y = h;
    if (mesh) mesh->SetVertices(vertices);
}

void Sprite::UpdateUV(Rect rect) {
    if (uv.size() != 4) return;
    // A window of {0.25, 0, 0.25, 0.5} spans u 0.25 to 0.5 and v 0 to 0.5.
    uv[0].x = uv[1].x = rect.x;
    uv[2].x = uv[3].x = rect.x + rect.width;
    uv[0].y = uv[3].y = rect.y;
    uv[1].y = uv[2].y = rect.y + rect.height;
    if (mesh) mesh->SetUV(uv);
}
