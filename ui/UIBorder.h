// A full-screen frame: with `autoResize` its mesh editor is sized, before the first frame, to
// the whole area the UI camera sees (1136 × 640 units on a 1136 × 640 screen with orthographic
// size 320), so the frame hugs the screen's edges at any aspect.
#pragma once

#include "engine/render/Camera.h"
#include "text/MeshEditor.h"
#include "ui/UIElement.h"

class UIBorder : public UIElement {
    SKY_COMPONENT(UIBorder, UIElement)

    engine::Ref<engine::Camera> uiCamera;
    bool autoResize = false;

    // The mesh editor on the same object, looked up once; null when there is none.
    MeshEditor* meshEditor();
    void Start() override;

private:
    engine::Ref<MeshEditor> meshEditorPointer;
};
