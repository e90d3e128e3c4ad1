// A container with a progress value; the kinds draw it.
#pragma once

#include "ui/UIContainer.h"

class UIProgressBar : public UIContainer {
    SKY_COMPONENT(UIProgressBar, UIContainer)

    float progressValue = 0;

    virtual void setProgress(float value) { progressValue = value; }
    virtual float progress() const { return progressValue; }
};
