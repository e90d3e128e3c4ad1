// A bar in the 3D world that shows a share (0..1), such as a damaged target's armor.
#pragma once

#include "core/AObject.h"

class ProgressBar : public AObject {
    SKY_COMPONENT(ProgressBar, AObject)

public:
    virtual void SetProgress(float progress) = 0;
};
