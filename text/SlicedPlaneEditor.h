// The shared half of the nine-slice editors (PlaneNineEditor, PlaneBorderEditor): a 16-point
// grid whose corner cells keep `borderSource` UI units whatever the size, whose edge cells
// stretch in one direction and whose centre stretches in both, while each cell shows one third
// of the texture window. The kinds differ only in the mesh they start from.
//
// Worked example, size 100 × 40, border 16 × 16: columns -50, -34, 34, 50; rows -20, -4, 4, 20.
// A size narrower than twice the border first collapses the inner lines onto the centre
// (UpdateSize), then UpdateBorder clamps the border to half the size.
#pragma once

#include "text/MeshEditor.h"

class SlicedPlaneEditor : public MeshEditor {
    SKY_COMPONENT(SlicedPlaneEditor, MeshEditor)

    engine::Vec2 sizeSource{64, 64};
    engine::Vec2 borderSource{16, 16};
    UVRect uvSource;

    UVRect uv() const override { return uvSource; }
    void setUV(const UVRect& value) override { UpdateUV(value); }
    engine::Vec2 size() const override { return sizeSource; }
    void setSize(engine::Vec2 value) override { UpdateSize(value); }
    engine::Vec2 border() const { return borderSource; }
    void setBorder(engine::Vec2 value) { UpdateBorder(value); }
    // Alpha is not applied: these meshes have no vertex colours.
    void RebuildMesh() override;

    void UpdateSize(engine::Vec2 value);
    void UpdateBorder(engine::Vec2 value);
    void UpdateUV(const UVRect& value);

protected:
    virtual std::shared_ptr<engine::Mesh> CreateGridMesh() const = 0;
};
