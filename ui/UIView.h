// An element drawn by a quad-mesh editor on the same object: its alpha goes to the editor, its
// texture to the main texture of the object's renderer.
#pragma once

#include "engine/render/Texture.h"
#include "text/MeshEditor.h"
#include "ui/UIElement.h"

#include <memory>

class UIView : public UIElement {
    SKY_COMPONENT(UIView, UIElement)

    // The editor on the same object, looked up once; null when there is none.
    MeshEditor* meshEditor();

    // Forwarded to the editor; an element without one reads 1 and ignores writes.
    virtual float alpha();
    virtual void setAlpha(float value);

    // The main texture of the renderer's material; none (read) and nothing (write) without a
    // renderer or a material. Writing gives the renderer its own material first.
    std::shared_ptr<engine::Texture> texture() const;
    void setTexture(std::shared_ptr<engine::Texture> texture);

private:
    engine::Ref<MeshEditor> meshEditorPointer;
};
