#include "engine/render/OverlayCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Two points (or texture coordinates) within this are the same corner.
constexpr float SAME = 1e-4f;
// Each cell's box of texture coordinates is widened by this on every side, so that rounding in
// the interpolation across a cell never reaches a texel the box left out.
constexpr float MARGIN = 1e-4f;

template <class V>
bool Near(const V& a, const V& b) {
    for (int i = 0; i < V::length(); ++i)
        if (std::abs(a[i] - b[i]) > SAME * std::max(1.0f, std::abs(a[i]))) return false;
    return true;
}

// The texels, first and last (unwrapped), that bilinear samples between u0 and u1 (texture
// coordinates, u0 <= u1) of an image `size` texels wide can read: texel centres sit at
// (i + 0.5) / size, and a sample reads the two centres around it. Point samples read one of
// those two, so the range covers them too.
void TexelRange(float u0, float u1, int size, long& first, long& last) {
    first = static_cast<long>(std::floor(u0 * static_cast<float>(size) - 0.5f));
    last = static_cast<long>(std::floor(u1 * static_cast<float>(size) - 0.5f)) + 1;
}

// Splits the unwrapped range [first, last] of an axis `size` long into at most two ranges
// inside [0, size). Returns how many.
int Wrap(long first, long last, int size, WrapMode wrap, int out[2][2]) {
    if (wrap == WrapMode::Clamp) {
        out[0][0] = static_cast<int>(std::clamp<long>(first, 0, size - 1));
        out[0][1] = static_cast<int>(std::clamp<long>(last, 0, size - 1));
        return 1;
    }
    if (last - first + 1 >= size) {
        out[0][0] = 0;
        out[0][1] = size - 1;
        return 1;
    }
    const long a = ((first % size) + size) % size;
    const long b = a + (last - first);
    if (b < size) {
        out[0][0] = static_cast<int>(a);
        out[0][1] = static_cast<int>(b);
        return 1;
    }
    out[0][0] = static_cast<int>(a);
    out[0][1] = size - 1;
    out[1][0] = 0;
    out[1][1] = static_cast<int>(b - size);
    return 2;
}

// A bilinear sample as GL takes it: texel centres at (i + 0.5) / size, bottom row first,
// wrapping or clamping as the texture does; channels 0..1.
Vec4 Bilinear(const Texture& t, Vec2 uv) {
    const int w = t.width(), h = t.height();
    const float x = uv.x * static_cast<float>(w) - 0.5f, y = uv.y * static_cast<float>(h) - 0.5f;
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const float fx = x - fx0, fy = y - fy0;
    const long x0 = static_cast<long>(fx0), y0 = static_cast<long>(fy0);
    const std::vector<uint8_t>& px = t.pixels();
    auto texel = [&](long i, long j) {
        if (t.wrap == WrapMode::Repeat) {
            i = ((i % w) + w) % w;
            j = ((j % h) + h) % h;
        } else {
            i = std::clamp<long>(i, 0, w - 1);
            j = std::clamp<long>(j, 0, h - 1);
        }
        const uint8_t* p = &px[(static_cast<size_t>(j) * w + static_cast<size_t>(i)) * 4];
        return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    const Vec4 bottom = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
    const Vec4 top = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
    return bottom * (1 - fy) + top * fy;
}

// Points tested along each side of a block: about every two pixels at the block's size.
constexpr int PROBES = 12;
// The most a tested point may be off, in levels of the picture.
constexpr float HALF_LEVEL = 0.5f / 255.0f;
// Texture coordinates past this are too coarse in floats to sample on the CPU alike.
constexpr float FAR_UV = 1e5f;

} // namespace

void OverlayCoverage::Lists::clear() {
    vertices.clear();
    uv.clear();
    colours.clear();
    triangles.clear();
}

void OverlayCoverage::Lists::StoreIn(Mesh& mesh) const {
    mesh.AssignVertices(vertices);
    mesh.AssignUV(uv);
    mesh.AssignColors(colours);
    mesh.AssignTriangles(triangles);
}

bool OverlayCoverage::AlphaTable::Any(int x0, int y0, int x1, int y1) const {
    const size_t stride = static_cast<size_t>(width) + 1;
    auto at = [&](int x, int y) { return sums[static_cast<size_t>(y) * stride + x]; };
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) > 0;
}

const OverlayCoverage::AlphaTable& OverlayCoverage::TableOf(const Texture& t) {
    auto found = std::find_if(tables_.begin(), tables_.end(),
                              [&](const AlphaTable& a) { return a.texture == &t; });
    if (found != tables_.end() && found->version == t.version() && found->wrap == t.wrap)
        return *found;
    AlphaTable& a = found != tables_.end() ? *found : tables_.emplace_back();
    a.texture = &t;
    a.version = t.version();
    a.wrap = t.wrap;
    a.width = t.width();
    a.height = t.height();
    const size_t stride = static_cast<size_t>(a.width) + 1;
    a.sums.assign(stride * (static_cast<size_t>(a.height) + 1), 0);
    const std::vector<uint8_t>& px = t.pixels();
    for (int y = 0; y < a.height; ++y) {
        uint32_t row = 0;
        for (int x = 0; x < a.width; ++x) {
            row += px[(static_cast<size_t>(y) * a.width + x) * 4 + 3] > 0 ? 1 : 0;
            a.sums[(y + 1) * stride + x + 1] = a.sums[y * stride + x + 1] + row;
        }
    }
    return a;
}

bool OverlayCoverage::Visible(const Texture* texture, float u0, float v0, float u1, float v1) {
    if (!texture || !texture->valid()) return true; // drawn with white
    const AlphaTable& a = TableOf(*texture);
    long x0, x1, y0, y1;
    TexelRange(std::min(u0, u1), std::max(u0, u1), a.width, x0, x1);
    TexelRange(std::min(v0, v1), std::max(v0, v1), a.height, y0, y1);
    int xs[2][2], ys[2][2];
    const int nx = Wrap(x0, x1, a.width, a.wrap, xs);
    const int ny = Wrap(y0, y1, a.height, a.wrap, ys);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            if (a.Any(xs[i][0], ys[j][0], xs[i][1], ys[j][1])) return true;
    return false;
}

bool OverlayCoverage::Split(const Mesh& quad, const Material& material) {
    if (!material.transparent()) return false;
    const auto& v = quad.vertices();
    const auto& uv = quad.uv();
    const auto& tri = quad.triangles();
    if (v.size() != 4 || uv.size() != 4 || tri.size() != 6) return false;
    // The two triangles share a diagonal (d0, d1); the other corners e0 (first triangle) and
    // e1 (second) make it a parallelogram when d0 + d1 = e0 + e1.
    int d0 = -1, d1 = -1, e0 = -1, e1 = -1;
    for (int i = 0; i < 3; ++i) {
        const int a = tri[static_cast<size_t>(i)];
        const bool shared = std::find(tri.begin() + 3, tri.end(), a) != tri.end();
        if (!shared)
            e0 = a;
        else if (d0 < 0)
            d0 = a;
        else
            d1 = a;
    }
    for (int i = 3; i < 6; ++i) {
        const int a = tri[static_cast<size_t>(i)];
        if (a != d0 && a != d1) e1 = a;
    }
    if (d0 < 0 || d1 < 0 || e0 < 0 || e1 < 0 || e0 == e1) return false;
    if (!Near(v[d0] + v[d1], v[e0] + v[e1]) || !Near(uv[d0] + uv[d1], uv[e0] + uv[e1]))
        return false;
    const auto& colours = quad.colors();
    coloured_ = !colours.empty();
    if (coloured_) {
        if (colours.size() != 4) return false;
        for (const Color& c : colours)
            if (!(c == colours[0])) return false; // a gradient would interpolate otherwise
        colour_ = colours[0];
    }
    // s runs from d0 to e0, t from d0 to e1; d1 is (1, 1).
    corner_ = v[d0];
    axisS_ = v[e0] - v[d0];
    axisT_ = v[e1] - v[d0];
    uvCorner_ = uv[d0];
    uvS_ = uv[e0] - uv[d0];
    uvT_ = uv[e1] - uv[d0];
    // Cells about square: the longer side gets more of them.
    const bool sLonger = glm::length(axisS_) >= glm::length(axisT_);
    columns_ = sLonger ? LONG_SIDE : SHORT_SIDE;
    rows_ = sLonger ? SHORT_SIDE : LONG_SIDE;
    // The winding of the first triangle in (s, t), kept by every cell's triangles.
    auto st = [&](int i) {
        return i == d0 ? Vec2(0, 0) : i == d1 ? Vec2(1, 1) : i == e0 ? Vec2(1, 0) : Vec2(0, 1);
    };
    const Vec2 a = st(tri[0]), b = st(tri[1]), c = st(tri[2]);
    counterClockwiseInST_ = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;

    // What each layer shows, by cell; a layer is looked at again only when it has moved.
    const LayerCells* layers[1 + 3];
    int layerCount = 0;
    layers[layerCount] = &Classify(layerCells_[layerCount], material.mainTexture.get(),
                                   material.mainTextureScale, material.mainTextureOffset);
    ++layerCount;
    for (const TextureSlot& slot : material.slots()) {
        if (layerCount == 4) break;
        layers[layerCount] =
            &Classify(layerCells_[layerCount], slot.texture.get(), slot.scale, slot.offset);
        ++layerCount;
    }
    cells_.assign(static_cast<size_t>(columns_) * rows_, Show::Nothing);
    for (size_t cell = 0; cell < cells_.size(); ++cell) {
        Show show = layers[0]->visible[cell] ? Show::MainOnly : Show::Nothing;
        for (int l = 1; l < layerCount; ++l)
            if (layers[l]->visible[cell]) show = Show::Everything;
        cells_[cell] = show;
    }

    // Cells alike become rectangles, as large as a greedy pass finds: the rasteriser shades
    // a block of pixels that an edge crosses once for each side, so few and large quads cost
    // least. Each rectangle grows along its row first, then down while the rows below match.
    mainOnlyLists_.clear();
    everythingLists_.clear();
    mainInColoursLists_.clear();
    taken_.assign(cells_.size(), 0);
    auto at = [&](int row, int col) { return static_cast<size_t>(row) * columns_ + col; };
    // Whole blocks of main-only cells whose texture interpolates well go into colours first.
    if (UpdateSmoothBlocks(material)) {
        const int blockColumns = (columns_ + BLOCK - 1) / BLOCK;
        for (int br = 0; br * BLOCK < rows_; ++br)
            for (int bc = 0; bc < blockColumns; ++bc) {
                if (!smooth_.smooth[static_cast<size_t>(br) * blockColumns + bc]) continue;
                const int r1 = std::min(rows_, (br + 1) * BLOCK),
                          c1 = std::min(columns_, (bc + 1) * BLOCK);
                bool whole = true;
                for (int r = br * BLOCK; r < r1 && whole; ++r)
                    for (int c = bc * BLOCK; c < c1 && whole; ++c)
                        whole = cells_[at(r, c)] == Show::MainOnly;
                if (!whole) continue;
                for (int r = br * BLOCK; r < r1; ++r)
                    for (int c = bc * BLOCK; c < c1; ++c)
                        taken_[at(r, c)] = 1;
                EmitColoured(*material.mainTexture, material, br, bc);
            }
    }
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col) {
            const Show show = cells_[at(row, col)];
            if (show == Show::Nothing || taken_[at(row, col)]) continue;
            int end = col;
            while (end + 1 < columns_ && cells_[at(row, end + 1)] == show &&
                   !taken_[at(row, end + 1)])
                ++end;
            int last = row;
            for (bool grows = true; grows && last + 1 < rows_;) {
                for (int c = col; c <= end && grows; ++c)
                    grows = cells_[at(last + 1, c)] == show && !taken_[at(last + 1, c)];
                if (grows) ++last;
            }
            for (int r = row; r <= last; ++r)
                for (int c = col; c <= end; ++c)
                    taken_[at(r, c)] = 1;
            Emit(show == Show::MainOnly ? mainOnlyLists_ : everythingLists_, row, last, col, end);
        }
    mainOnlyLists_.StoreIn(mainOnly_);
    mainInColoursLists_.StoreIn(mainInColours_);
    everythingLists_.StoreIn(everything_);
    return true;
}

const OverlayCoverage::LayerCells&
OverlayCoverage::Classify(LayerCells& into, const Texture* texture, Vec2 scale, Vec2 offset) {
    const bool valid = texture && texture->valid();
    if (!into.visible.empty() && into.texture == texture &&
        (!valid || (into.version == texture->version() && into.wrap == texture->wrap)) &&
        into.scale == scale && into.offset == offset && into.uvCorner == uvCorner_ &&
        into.uvS == uvS_ && into.uvT == uvT_ && into.columns == columns_ && into.rows == rows_)
        return into;
    into.texture = texture;
    into.version = valid ? texture->version() : 0;
    into.wrap = valid ? texture->wrap : WrapMode::Repeat;
    into.scale = scale;
    into.offset = offset;
    into.uvCorner = uvCorner_;
    into.uvS = uvS_;
    into.uvT = uvT_;
    into.columns = columns_;
    into.rows = rows_;
    into.visible.assign(static_cast<size_t>(columns_) * rows_, 1);
    if (!valid) return into; // drawn with white: shows everywhere

    // The layer's coordinates over the quad: base + s·alongS + t·alongT.
    const Vec2 base = uvCorner_ * scale + offset, alongS = uvS_ * scale, alongT = uvT_ * scale;
    const AlphaTable& table = TableOf(*texture);
    // Usually each coordinate follows one of s and t only (a quad upright on the screen): then
    // its texel ranges are worked out once per column or row instead of once per cell.
    int follows[2]; // 0: s (columns), 1: t (rows), -1: both
    for (int k = 0; k < 2; ++k)
        follows[k] = alongT[k] == 0.0f ? 0 : alongS[k] == 0.0f ? 1 : -1;
    if (follows[0] < 0 || follows[1] < 0) {
        for (int row = 0; row < rows_; ++row)
            for (int col = 0; col < columns_; ++col) {
                const float s0 = static_cast<float>(col) / columns_;
                const float s1 = static_cast<float>(col + 1) / columns_;
                const float t0 = static_cast<float>(row) / rows_;
                const float t1 = static_cast<float>(row + 1) / rows_;
                Vec2 lo = base + s0 * alongS + t0 * alongT, hi = lo;
                for (const Vec2& p :
                     {base + s1 * alongS + t0 * alongT, base + s0 * alongS + t1 * alongT,
                      base + s1 * alongS + t1 * alongT}) {
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
                into.visible[static_cast<size_t>(row) * columns_ + col] =
                    Visible(texture, lo.x - MARGIN, lo.y - MARGIN, hi.x + MARGIN, hi.y + MARGIN);
            }
        return into;
    }
    for (int k = 0; k < 2; ++k) {
        const int count = follows[k] == 0 ? columns_ : rows_;
        const float along = follows[k] == 0 ? alongS[k] : alongT[k];
        const int size = k == 0 ? table.width : table.height;
        ranges_[k].resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const float c0 = base[k] + along * static_cast<float>(i) / count;
            const float c1 = base[k] + along * static_cast<float>(i + 1) / count;
            long first, last;
            TexelRange(std::min(c0, c1) - MARGIN, std::max(c0, c1) + MARGIN, size, first, last);
            Ranges& r = ranges_[k][static_cast<size_t>(i)];
            r.count = Wrap(first, last, size, table.wrap, r.range);
        }
    }
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col) {
            const Ranges& x = ranges_[0][static_cast<size_t>(follows[0] == 0 ? col : row)];
            const Ranges& y = ranges_[1][static_cast<size_t>(follows[1] == 0 ? col : row)];
            bool any = false;
            for (int i = 0; i < x.count && !any; ++i)
                for (int j = 0; j < y.count && !any; ++j)
                    any = table.Any(x.range[i][0], y.range[j][0], x.range[i][1], y.range[j][1]);
            into.visible[static_cast<size_t>(row) * columns_ + col] = any;
        }
    return into;
}

Vec4 OverlayCoverage::MainAt(const Texture& t, const Material& material, float s, float t2) const {
    const Vec2 uv =
        (uvCorner_ + s * uvS_ + t2 * uvT_) * material.mainTextureScale + material.mainTextureOffset;
    const Vec4 tint = coloured_ ? Vec4(colour_.r, colour_.g, colour_.b, colour_.a) : Vec4(1.0f);
    return Bilinear(t, uv) * tint;
}

bool OverlayCoverage::UpdateSmoothBlocks(const Material& material) {
    const Texture* t = material.mainTexture.get();
    if (!t || !t->valid() || t->filter != FilterMode::Bilinear) return false;
    SmoothBlocks& b = smooth_;
    const Color tint = coloured_ ? colour_ : Color{1, 1, 1, 1};
    const bool same = b.texture == t && b.version == t->version() && b.wrap == t->wrap &&
                      b.scale == material.mainTextureScale &&
                      b.offset == material.mainTextureOffset && b.uvCorner == uvCorner_ &&
                      b.uvS == uvS_ && b.uvT == uvT_ && b.colour == material.color &&
                      b.tint == tint && b.columns == columns_ && b.rows == rows_;
    if (!same) {
        // Field by field, so that the block list keeps its storage.
        b.texture = t;
        b.version = t->version();
        b.wrap = t->wrap;
        b.scale = material.mainTextureScale;
        b.offset = material.mainTextureOffset;
        b.uvCorner = uvCorner_;
        b.uvS = uvS_;
        b.uvT = uvT_;
        b.colour = material.color;
        b.tint = tint;
        b.columns = columns_;
        b.rows = rows_;
        b.stillSplits = 0;
        return false; // a moving texture would be weighed again at every split
    }
    if (++b.stillSplits > 1) return true;

    // How much of a texel's error reaches the picture: through the alpha it blends by, and
    // through the colour, which is weighed by that alpha again.
    const Color& m = material.color;
    const float through =
        std::max(1e-3f, std::abs(m.a * tint.a)) *
        std::max({1.0f, std::abs(m.r * tint.r), std::abs(m.g * tint.g), std::abs(m.b * tint.b)});
    const float allowed = HALF_LEVEL / through;
    const int blockColumns = (columns_ + BLOCK - 1) / BLOCK;
    const int blockRows = (rows_ + BLOCK - 1) / BLOCK;
    b.smooth.assign(static_cast<size_t>(blockColumns) * blockRows, 0);
    for (int br = 0; br < blockRows; ++br)
        for (int bc = 0; bc < blockColumns; ++bc) {
            const float s0 = static_cast<float>(bc * BLOCK) / columns_;
            const float s1 = static_cast<float>(std::min(columns_, (bc + 1) * BLOCK)) / columns_;
            const float t0 = static_cast<float>(br * BLOCK) / rows_;
            const float t1 = static_cast<float>(std::min(rows_, (br + 1) * BLOCK)) / rows_;
            bool ok = true;
            for (float s : {s0, s1})
                for (float tt : {t0, t1}) {
                    const Vec2 uv = (uvCorner_ + s * uvS_ + tt * uvT_) * material.mainTextureScale +
                                    material.mainTextureOffset;
                    ok = ok && std::abs(uv.x) < FAR_UV && std::abs(uv.y) < FAR_UV;
                }
            if (!ok) continue;
            const Vec4 c00 = MainAt(*t, material, s0, t0), c10 = MainAt(*t, material, s1, t0);
            const Vec4 c11 = MainAt(*t, material, s1, t1), c01 = MainAt(*t, material, s0, t1);
            // Split along the diagonal from (s0, t0) to (s1, t1), as Emit's triangles are.
            for (int j = 0; j <= PROBES && ok; ++j)
                for (int i = 0; i <= PROBES && ok; ++i) {
                    const float a = static_cast<float>(i) / PROBES;
                    const float c = static_cast<float>(j) / PROBES;
                    const Vec4 lerp = a >= c ? c00 + a * (c10 - c00) + c * (c11 - c10)
                                             : c00 + c * (c01 - c00) + a * (c11 - c01);
                    const Vec4 want = MainAt(*t, material, s0 + a * (s1 - s0), t0 + c * (t1 - t0));
                    const Vec4 off = glm::abs(lerp - want);
                    ok = std::max({off.x, off.y, off.z, off.w}) <= allowed;
                }
            b.smooth[static_cast<size_t>(br) * blockColumns + bc] = ok;
        }
    return true;
}

void OverlayCoverage::EmitColoured(const Texture& t, const Material& material, int row, int col) {
    const int r1 = std::min(rows_, (row + 1) * BLOCK), c1 = std::min(columns_, (col + 1) * BLOCK);
    Lists& into = mainInColoursLists_;
    const int before = static_cast<int>(into.vertices.size());
    Emit(into, row * BLOCK, r1 - 1, col * BLOCK, c1 - 1);
    // Emit's corners, in its order: (s0, t0), (s1, t0), (s1, t1), (s0, t1).
    const float s0 = static_cast<float>(col * BLOCK) / columns_;
    const float s1 = static_cast<float>(c1) / columns_;
    const float t0 = static_cast<float>(row * BLOCK) / rows_;
    const float t1 = static_cast<float>(r1) / rows_;
    const Vec2 st[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
    into.colours.resize(into.vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vec4 c = MainAt(t, material, st[i].x, st[i].y);
        into.colours[static_cast<size_t>(before + i)] = Color{c.x, c.y, c.z, c.w};
    }
}

void OverlayCoverage::Emit(Lists& into, int firstRow, int lastRow, int first, int last) const {
    const float s0 = static_cast<float>(first) / columns_;
    const float s1 = static_cast<float>(last + 1) / columns_;
    const float t0 = static_cast<float>(firstRow) / rows_;
    const float t1 = static_cast<float>(lastRow + 1) / rows_;
    const int base = static_cast<int>(into.vertices.size());
    const Vec2 st[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}; // counter-clockwise in (s, t)
    for (const Vec2& p : st) {
        into.vertices.push_back(corner_ + p.x * axisS_ + p.y * axisT_);
        into.uv.push_back(uvCorner_ + p.x * uvS_ + p.y * uvT_);
        if (coloured_) into.colours.push_back(colour_);
    }
    static constexpr int CCW[6] = {0, 1, 2, 2, 3, 0};
    static constexpr int CW[6] = {0, 2, 1, 2, 0, 3};
    for (int i : counterClockwiseInST_ ? CCW : CW)
        into.triangles.push_back(base + i);
}

} // namespace engine
