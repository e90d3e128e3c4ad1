/*
 * Sizes the frame's mesh once, at start, from the camera and the screen's aspect.
 */
#include "ui/UIBorder.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIBorder) {
    SKY_FIELD(uiCamera);
    SKY_FIELD(autoResize);
}

MeshEditor* UIBorder::meshEditor() {
    if (!meshEditorPointer) meshEditorPointer = GetComponent<MeshEditor>();
    return meshEditorPointer.get();
}

void UIBorder::Start() {
    engine::Camera* cam = uiCamera.get();
    MeshEditor* e = meshEditor();
    if (!autoResize || !cam || !e) return;
    // The orthographic size is half the visible height: 320 gives 640, and a 960 × 640 screen then
    // gives a width of 1.5 * 640 = 960.
    const float h = 2.0f * cam->orthographicSize;
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    e->setSize({aspect * h, h});
}
