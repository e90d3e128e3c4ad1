/*
 * Passes a UI element's look on to its drawing parts: opacity calls go through the editor
 * reference kept in the element, while texture calls look the renderer up afresh.
 */
#include "ui/UIView.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Renderer.h"

SKY_REFLECT(UIView) {}

MeshEditor* UIView::meshEditor() {
    // A miss is not remembered: while the reference is empty, each call searches again.
    if (!meshEditorPointer) meshEditorPointer = GetComponent<MeshEditor>();
    return meshEditorPointer.get();
}

float UIView::alpha() {
    MeshEditor* e = meshEditor();
    return e ? e->alpha() : 1.0f;
}

void UIView::setAlpha(float value) {
    if (MeshEditor* e = meshEditor()) e->setAlpha(value);
}

std::shared_ptr<engine::Texture> UIView::texture() const {
    auto* r = GetComponent<engine::Renderer>();
    if (!r || !r->sharedMaterial()) return nullptr;
    return r->sharedMaterial()->mainTexture;
}

void UIView::setTexture(std::shared_ptr<engine::Texture> texture) {
    auto* r = GetComponent<engine::Renderer>();
    if (!r || !r->sharedMaterial()) return;
    r->material().mainTexture = std::move(texture);
}
