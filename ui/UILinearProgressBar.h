// A bar drawn by a cuttable plane on the same object: the value, clamped to 0 … 1, is the
// share of the plane's full width shown. The unclamped value is kept and read back, so a bar
// set to 1.5 draws full length and still reports 1.5.
#pragma once

#include "text/MutablePlaneEditor.h"
#include "ui/UIProgressBar.h"

class UILinearProgressBar : public UIProgressBar {
    SKY_COMPONENT(UILinearProgressBar, UIProgressBar)

    UILinearProgressBar() { progressValue = 1; }

    void setProgress(float value) override;
    float progress() const override { return progressValue; }
    // The plane's alpha; 1 and ignored without a plane.
    float alpha();
    void setAlpha(float value);

    // The plane on the same object, looked up once; null when there is none.
    MutablePlaneEditor* meshEditor();

private:
    engine::Ref<MutablePlaneEditor> meshEditorSource;
};
