/*
 * Clones an object under the same parent, then swaps each mesh in the clone for a copy of its own.
 */
#include "ui/UIElementEditor.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"

SKY_REFLECT(UIElementEditor) {
    SKY_FIELD(saveMesh);
}

UIElementEditor* UIElementEditor::Dublecate() {
    engine::Transform* parent = transform().parent();
    UIElementEditor* copy = engine::Runtime::Current().Instantiate(*this, transform().position(),
                                                                   transform().rotation(), parent);
    if (!copy) return nullptr;
    copy->transform().setPosition(transform().position());
    // Filters without a mesh stay empty, and two filters that shared one mesh end up with separate
    // copies.
    for (auto* f : copy->gameObject().GetComponentsInChildren<engine::MeshFilter>(true))
        if (f->sharedMesh()) f->setSharedMesh(std::make_shared<engine::Mesh>(*f->sharedMesh()));
    return copy;
}
