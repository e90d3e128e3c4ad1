#pragma once
// Where a transparent overlay can change the picture. A full-screen overlay (the film's
// vignette, scratches and dust) costs a texture fetch per layer on every pixel, yet most of
// its layers are clear almost everywhere, and a pixel where every layer's alpha is 0 is left
// exactly as it was. This splits the overlay's quad into a grid of cells and sorts each cell
// by what can show in it: nothing (not drawn), the main texture alone (drawn with a one-fetch
// program: the named slots are clear there, so the result is the same), or a named slot
// (drawn with every layer). A cell counts as clear only when no texel a bilinear sample in it
// could reach has alpha above 0, wrapping or clamping as the texture does.
//
// Where only the main texture shows and it varies smoothly (a vignette), a texture fetch per
// pixel buys nothing that colours at the corners of small blocks, interpolated, do not give
// as well: such blocks carry the sampled main texture in their vertex colours and are drawn
// without a texture. A block qualifies only when the interpolation stays within half a level
// of the picture (the texture's error weighed by how much of it the material lets through)
// at every point tested, and only for a bilinear texture that has stood still for a split.
//
// The split meshes keep the quad's positions, texture coordinates, colour and winding, and
// keep their contents (so no upload) while the layers' offsets and scales stay put.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

class OverlayCoverage {
public:
    // Cells along the quad's longer and shorter sides (about 12 pixels square on a picture
    // of 1136 × 640): finer cells leave less of a sparse layer's clear area in the parts.
    static constexpr int LONG_SIDE = 96, SHORT_SIDE = 54;

    // Splits `quad` drawn with `material`. False when it cannot be split: the quad is not one
    // parallelogram of two triangles with a single colour, or the material is opaque (every
    // pixel is written). Then draw the quad whole.
    bool Split(const Mesh& quad, const Material& material);

    // Cells where only the main texture can show, and cells where a named slot can.
    const Mesh& mainOnly() const { return mainOnly_; }
    const Mesh& everything() const { return everything_; }
    // Blocks of cells where only the main texture shows, with the texture sampled into the
    // vertex colours (times the quad's colour): drawn as the material without its textures.
    const Mesh& mainInColours() const { return mainInColours_; }
    // Cells along each side of such a block (about 24 pixels on a 1136 × 640 picture).
    static constexpr int BLOCK = 2;

    // Whether a bilinear sample anywhere in the box [u0, u1] × [v0, v1] of texture
    // coordinates could have alpha above 0. A null or empty texture counts as white.
    bool Visible(const Texture* texture, float u0, float v0, float u1, float v1);

private:
    enum class Show : uint8_t { Nothing, MainOnly, Everything };
    // Texels with alpha above 0, as a summed-area table of (width + 1) × (height + 1).
    struct AlphaTable {
        const Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        WrapMode wrap = WrapMode::Repeat;
        std::vector<uint32_t> sums;
        bool Any(int x0, int y0, int x1, int y1) const; // texels, inclusive, inside the image
    };
    const AlphaTable& TableOf(const Texture& t);
    // Whether each cell can show something of one layer, kept with what it was worked out for.
    struct LayerCells {
        const Texture* texture = nullptr;
        uint64_t version = 0;
        WrapMode wrap = WrapMode::Repeat;
        Vec2 scale{0.0f}, offset{0.0f}, uvCorner{0.0f}, uvS{0.0f}, uvT{0.0f};
        int columns = 0, rows = 0;
        std::vector<uint8_t> visible; // columns × rows, row by row
    };
    const LayerCells& Classify(LayerCells& into, const Texture* texture, Vec2 scale, Vec2 offset);
    // Texel ranges (at most two, after wrapping) of a column or a row of cells.
    struct Ranges {
        int count = 0;
        int range[2][2] = {};
    };

    std::vector<AlphaTable> tables_;
    LayerCells layerCells_[4]; // the main texture's, then the slots' in order
    std::vector<Ranges> ranges_[2];
    std::vector<Show> cells_;
    std::vector<uint8_t> taken_;                  // cells already in a rectangle
    int columns_ = LONG_SIDE, rows_ = SHORT_SIDE; // cells along s and along t
    // The quad as a parallelogram: corner + s·axisS + t·axisT, with s, t in [0, 1].
    Vec3 corner_{0.0f}, axisS_{0.0f}, axisT_{0.0f};
    Vec2 uvCorner_{0.0f}, uvS_{0.0f}, uvT_{0.0f};
    bool counterClockwiseInST_ = false;
    bool coloured_ = false; // the quad has vertex colours, all one: the split keeps them
    Color colour_{1, 1, 1, 1};
    // The split meshes' lists, kept so that a split allocates nothing once they have grown.
    struct Lists {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uv;
        std::vector<Color> colours;
        std::vector<int> triangles;
        void clear();
        void StoreIn(Mesh& mesh) const;
    } mainOnlyLists_, everythingLists_;
    // A rectangle of cells, rows and columns inclusive.
    void Emit(Lists& into, int firstRow, int lastRow, int first, int last) const;
    // The blocks where the main texture may go into vertex colours, kept with what they were
    // worked out for; `stillSplits` counts the splits the main layer has stood still for.
    struct SmoothBlocks {
        const Texture* texture = nullptr;
        uint64_t version = 0;
        WrapMode wrap = WrapMode::Repeat;
        Vec2 scale{0.0f}, offset{0.0f}, uvCorner{0.0f}, uvS{0.0f}, uvT{0.0f};
        Color colour{0, 0, 0, 0}, tint{0, 0, 0, 0};
        int columns = 0, rows = 0, stillSplits = 0;
        std::vector<uint8_t> smooth; // block columns × block rows, row by row
    } smooth_;
    // Whether the main texture may go into vertex colours at all, and then which blocks.
    bool UpdateSmoothBlocks(const Material& material);
    // The main texture × the quad's colour where (s, t) of the quad lies.
    Vec4 MainAt(const Texture& t, const Material& material, float s, float t2) const;
    void EmitColoured(const Texture& t, const Material& material, int row, int col);
    Lists mainInColoursLists_;
    Mesh mainOnly_, everything_, mainInColours_;
};

} // namespace engine
