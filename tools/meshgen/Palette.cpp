/*
 * Builds the small shapes that several models share by adding primitives to the caller's Builder.
 * The functions keep no state of their own, so a model can call them in any order and as often as
 * it likes. Most work from y = 0 upward, and small offsets keep trim and panels out of the plane
 * of the walls they cover.
 */
#include "tools/meshgen/Palette.h"

#include <algorithm>
#include <cmath>

namespace meshgen {

void Wheel(Builder& b, float x, float z, float r, float w, Rgba tyre) {
    // The axle sits at height r, so the wheel rests on y = 0.
    b.Cylinder(Vec3(x - w * 0.5f, r, z), Vec3(x + w * 0.5f, r, z), r, 10, tyre, Shade(tyre, 1.5f));
}

void GableZ(Builder& b, float z0, float z1, float hx, float y0, float y1, Rgba color) {
    auto tri = [&](float z) { return Ring{Vec3(hx, y0, z), Vec3(0, y1, z), Vec3(-hx, y0, z)}; };
    b.Loft({tri(z0), tri(z1)}, {color}, Shade(color, 0.85f));
}

void Openings(Builder& b, float hx, float z0, float z1, float y0, float y1, Rgba color) {
    // One block runs right through the body, so a single call shows on both walls; the extra 0.01
    // keeps its faces from coinciding with theirs.
    b.Block(Vec3(-hx - 0.01f, y0, z0), Vec3(hx + 0.01f, y1, z1), color);
}

void CrateBody(Builder& b, Rgba wood, Rgba trim) {
    b.Block(Vec3(-0.25f, 0, -0.25f), Vec3(0.25f, 0.5f, 0.25f), wood);
    // The upper slat starts at 0.44 because 0.44 + 0.06 meets the crate's top at 0.5.
    for (float y : {0.0f, 0.44f})
        b.Block(Vec3(-0.26f, y, -0.26f), Vec3(0.26f, y + 0.06f, 0.26f), trim);
}

void Crouched(Builder& b, float z) {
    b.Block(Vec3(-0.05f, 0, z - 0.08f), Vec3(0.05f, 0.1f, z + 0.04f), kLegionDark);
    b.Block(Vec3(-0.06f, 0.1f, z - 0.05f), Vec3(0.06f, 0.25f, z + 0.04f), kLegion);
    b.Cylinder(Vec3(0, 0.25f, z), Vec3(0, 0.3f, z), 0.035f, 8, kSkin);
    b.Frustum(Vec3(0, 0.29f, z), Vec3(0, 0.34f, z), 0.055f, 0.028f, 8, kLegionDark);
}

void Lattice(Builder& b, float h, float wBase, float wTop, int rungs, float leg, Rgba color) {
    auto corner = [&](float y, float sx, float sz) {
        // Half width changes linearly with height: from 0.4 to 0.2 over h = 2, it is 0.3 at y = 1.
        const float w = wBase + (wTop - wBase) * y / h;
        return Vec3(sx * w, y, sz * w);
    };
    // Corners go round the tower, so k and (k + 1) % 4 always share a side.
    const float signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const float foot = wBase + 0.04f;
    b.Block(Vec3(-foot, 0, -foot), Vec3(foot, 0.05f, foot), kConcrete); // footing
    for (auto& s : signs)
        b.Beam(corner(0.007f, s[0], s[1]), corner(h, s[0], s[1]), leg, color);
    for (int i = 1; i <= rungs; ++i) {
        // The first bay's diagonals would start at y = 0; the max lifts them to 0.025, inside the
        // footing.
        const float y = h * i / rungs, yb = std::max(0.025f, h * (i - 1) / rungs);
        for (int k = 0; k < 4; ++k) {
            const auto& s = signs[k];
            const auto& t = signs[(k + 1) % 4];
            b.Beam(corner(y, s[0], s[1]), corner(y, t[0], t[1]), leg * 0.62f, color);
            b.Beam(corner(yb, s[0], s[1]), corner(y, t[0], t[1]), leg * 0.45f, color);
        }
    }
}

void SandbagRing(Builder& b, float r, int bags, int courses) {
    for (int layer = 0; layer < courses; ++layer)
        for (int i = 0; i < bags; ++i) {
            // Odd courses shift by half a bag to break the joints. With 12 bags the step is 30
            // degrees, each bag spans 27.6 and the second course starts at 15.
            const float a0 = 2 * kPi * (i + 0.5f * layer) / bags, a1 = a0 + 2 * kPi / bags * 0.92f;
            const float y = 0.055f + 0.11f * layer;
            b.Beam(Vec3(r * std::sin(a0), y, r * std::cos(a0)),
                   Vec3(r * std::sin(a1), y, r * std::cos(a1)), 0.11f,
                   Shade(kSandbag, (i + layer) % 2 ? 0.9f : 1.0f));
        }
}

} // namespace meshgen
