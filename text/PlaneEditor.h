// A plain textured quad of `sizeSource` UI units, centred on its object, showing the texture
// window `uvSource`. The editor of most UI pictures.
#pragma once

#include "text/MeshEditor.h"

#include <array>

class PlaneEditor : public MeshEditor {
    SKY_COMPONENT(PlaneEditor, MeshEditor)

    engine::Vec2 sizeSource{64, 64};
    UVRect uvSource;

    UVRect uv() const override { return uvSource; }
    void setUV(const UVRect& value) override { UpdateUV(value); }
    engine::Vec2 size() const override { return sizeSource; }
    void setSize(engine::Vec2 value) override { UpdateSize(value); }
    void RebuildMesh() override;

    void UpdateSize(engine::Vec2 value);
    void UpdateUV(const UVRect& value);

    // The quad's four corners (bottom-left, top-left, top-right, bottom-right) for a window.
    static std::array<engine::Vec2, 4> QuadUV(const UVRect& window);
};
