/*
 * Shows a progress value by cutting the plane found on the same object, which also carries the
 * bar's alpha.
 */
#include "ui/UILinearProgressBar.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>

SKY_REFLECT(UILinearProgressBar) {
    SKY_FIELD(progressValue);
}

MutablePlaneEditor* UILinearProgressBar::meshEditor() {
    // A search that finds nothing leaves the reference empty, so the next call searches again and
    // can pick up a plane added later.
    if (!meshEditorSource) meshEditorSource = GetComponent<MutablePlaneEditor>();
    return meshEditorSource.get();
}

void UILinearProgressBar::setProgress(float value) {
    progressValue = value;
    if (MutablePlaneEditor* e = meshEditor()) e->Cut(std::clamp(value, 0.0f, 1.0f));
}

float UILinearProgressBar::alpha() {
    MutablePlaneEditor* e = meshEditor();
    return e ? e->alpha() : 1.0f;
}

void UILinearProgressBar::setAlpha(float value) {
    if (MutablePlaneEditor* e = meshEditor()) e->setAlpha(value);
}
