// The segmented bar that floats in the world over a damaged target or a supply box: a strip of
// `segments` quads in the object's mesh, the remaining share in firstColor and the lost share in
// secondColor growing from its left (-x) end. The colours blend across the one quad between
// the two parts.
#pragma once

#include "combat/ProgressBar.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

class DynamicLinearBar : public ProgressBar {
    SKY_COMPONENT(DynamicLinearBar, ProgressBar)

public:
    // Read by nothing here: the bar draws no border (kept for the data that sets them).
    engine::Vec2 borderSize{1.1f, 0.6f};
    engine::Color borderColor{0, 0, 0, 1};
    engine::Vec2 barSize{1, 0.5f}; // width and height in the object's local units
    int segments = 8;
    engine::Color firstColor{0, 1, 0, 1};  // what remains
    engine::Color secondColor{1, 0, 0, 1}; // what is lost

    // The object's mesh holder, looked up on first use.
    engine::MeshFilter* meshFilter();

    void SetProgress(float progress) override;
    // The strip anew, centred on the object's origin, all in firstColor.
    void RebuildMesh();

    void Awake() override;

private:
    engine::Ref<engine::MeshFilter> meshFilterPointer;
};
