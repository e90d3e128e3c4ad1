// A nine-slice panel: all nine cells of the grid, centre included.
#pragma once

#include "text/SlicedPlaneEditor.h"

class PlaneNineEditor : public SlicedPlaneEditor {
    SKY_COMPONENT(PlaneNineEditor, SlicedPlaneEditor)

protected:
    std::shared_ptr<engine::Mesh> CreateGridMesh() const override;
};
