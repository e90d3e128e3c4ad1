// A nine-slice frame: the grid without its centre cell, so the middle stays empty.
#pragma once

#include "text/SlicedPlaneEditor.h"

class PlaneBorderEditor : public SlicedPlaneEditor {
    SKY_COMPONENT(PlaneBorderEditor, SlicedPlaneEditor)

protected:
    std::shared_ptr<engine::Mesh> CreateGridMesh() const override;
};
