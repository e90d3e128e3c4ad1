// A quad that grows to the right from its object's origin and can be cut to a fraction of its
// width without forgetting its full size and window: the progress bars' picture. With `Left`
// the picture is revealed from its left end; with `Right` its right end slides in.
#pragma once

#include "text/MeshEditor.h"

class MutablePlaneEditor : public MeshEditor {
    SKY_COMPONENT(MutablePlaneEditor, MeshEditor)

    enum class UVAnchor { Left = 0, Right = 1 };

    UVRect uvSource;
    engine::Vec2 sizeSource{64, 64};
    UVAnchor uvAnchor = UVAnchor::Left;

    UVRect uv() const override { return uvSource; }
    void setUV(const UVRect& value) override;
    engine::Vec2 size() const override { return sizeSource; }
    void setSize(engine::Vec2 value) override;
    // Shows the fraction `ratio` of the full plane; the stored size and window are kept.
    void Cut(float ratio);
    // Full length; neither the last cut nor alpha is re-applied.
    void RebuildMesh() override;

private:
    void ApplyWindow(const UVRect& window);
    void LayOut(float width, float height);
};

template <>
struct engine::EnumNames<MutablePlaneEditor::UVAnchor> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {{"Left", 0}, {"Right", 1}};
        return names;
    }
};
