#include "text/MeshEditor.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <vector>

using engine::Mesh;
using engine::MeshFilter;

SKY_REFLECT(MeshEditor) {
    SKY_FIELD(alphaSource);
}

MeshFilter* MeshEditor::meshFilter() {
    // A holder added after the first look is still found: only a found one is cached.
    if (!meshFilterPointer) meshFilterPointer = GetComponent<MeshFilter>();
    return meshFilterPointer.get();
}

Mesh* MeshEditor::currentMesh() {
    MeshFilter* f = meshFilter();
    return f ? f->sharedMesh().get() : nullptr;
}

std::shared_ptr<Mesh> MeshEditor::sharedMesh() {
    MeshFilter* f = meshFilter();
    if (!f) return nullptr;
    if (!f->sharedMesh()) RebuildMesh();
    return f->sharedMesh();
}

void MeshEditor::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    if (MeshFilter* f = meshFilter()) f->setSharedMesh(std::move(mesh));
}

void MeshEditor::setAlpha(float value) {
    if (value != alphaSource) UpdateAlpha(value);
}

void MeshEditor::UpdateAlpha(float value) {
    alphaSource = value;
    Mesh* mesh = currentMesh();
    if (!mesh || mesh->colors().empty()) return;
    const auto& held = mesh->colors();
    if (std::all_of(held.begin(), held.end(), [&](const engine::Color& c) { return c.a == value; }))
        return; // fades call this every frame, mostly with the alpha it has
    // One list for every editor (the main thread's), so a fade allocates nothing per frame.
    static std::vector<engine::Color> colors;
    colors.assign(held.begin(), held.end());
    for (auto& c : colors)
        c.a = value;
    mesh->AssignColors(colors);
}

void MeshEditor::OnEnable() {
    if (MeshFilter* f = meshFilter()) f->setSharedMesh(nullptr);
    RebuildMesh();
}
