// Low-poly model building: convex solids (lofts of rings, boxes, beams, cylinders, prisms) with
// one colour per face, written as the engine's JSON mesh. Every solid is closed and wound so its
// faces are front faces seen from outside: for a triangle (a, b, c), (b − a) × (c − a) points
// away from the solid. Faces own their vertices, so each face keeps its own colour (flat
// shading).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace meshgen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

// 0xRRGGBB, opaque unless `alpha` is given.
Rgba Hex(unsigned rgb, float alpha = 1.0f);
// The colour scaled toward black (factor < 1) or white (factor > 1).
Rgba Shade(Rgba c, float factor);

// A run of triangles forming one solid. A closed part is a convex, watertight solid; an open part
// is a flat sheet facing +x (toward the side camera).
struct Part {
    int firstTriangle = 0;
    int triangleCount = 0;
    bool closed = true;
};

struct Model {
    std::vector<Vec3> vertices;
    std::vector<Rgba> colors;
    std::vector<int> triangles; // index triples
    std::vector<Part> parts;

    Vec3 Min() const;
    Vec3 Max() const;
    // {"vertices": [[x, y, z], ...], "colors": [[r, g, b, a], ...], "triangles": [i, ...]},
    // numbers rounded to 1e-4.
    nlohmann::json ToJson() const;
};

// A ring is a convex polygon of points in order around it; a ring of one point closes a loft in a
// tip.
using Ring = std::vector<Vec3>;

class Builder {
public:
    // Sides between consecutive rings take `sides[i]` (the last colour repeats when the list is
    // shorter); the end caps take `caps`. Every ring but a tip has the same number of points,
    // corresponding in order. The solid must be convex. Winding is fixed for the whole solid
    // from its signed volume, so the rings may run either way round.
    void Loft(const std::vector<Ring>& rings, const std::vector<Rgba>& sides, Rgba caps);
    void Loft(const std::vector<Ring>& rings, Rgba color) { Loft(rings, {color}, color); }

    // Axis-aligned box.
    void Box(Vec3 center, Vec3 half, Rgba color);
    // Box from `min` to `max`.
    void Block(Vec3 min, Vec3 max, Rgba color);
    // Square beam of width `w` from a to b.
    void Beam(Vec3 a, Vec3 b, float w, Rgba color);
    // Cylinder from a to b, `n` sides; the caps may take their own colour.
    void Cylinder(Vec3 a, Vec3 b, float r, int n, Rgba side, Rgba cap);
    void Cylinder(Vec3 a, Vec3 b, float r, int n, Rgba color) {
        Cylinder(a, b, r, n, color, color);
    }
    // Cone from a base disc of radius r at a to the tip b.
    void Cone(Vec3 a, Vec3 b, float r, int n, Rgba color);
    // Frustum from radius ra at a to rb at b.
    void Frustum(Vec3 a, Vec3 b, float ra, float rb, int n, Rgba color);
    // A convex profile in the side plane, points (z, y), extruded along x from x0 to x1. The faces
    // toward ±x take `face`, the rim takes `rim`.
    void Prism(const std::vector<Vec2>& zy, float x0, float x1, Rgba face, Rgba rim);
    void Prism(const std::vector<Vec2>& zy, float x0, float x1, Rgba color) {
        Prism(zy, x0, x1, color, color);
    }
    // Flat rectangle in the plane x = `x`, facing +x, spanning z0 … z1 and y0 … y1.
    void SideQuad(float x, float z0, float z1, float y0, float y1, Rgba color);

    Model Take() { return std::move(model_); }

private:
    int AddVertex(Vec3 p, Rgba c);
    // Adds the face as a fan of triangles around its first point, in the given order.
    void Face(const std::vector<Vec3>& points, Rgba c);

    Model model_;
};

// Circle of `n` points around `center` in the plane spanned by unit vectors u, v, radii ru, rv.
Ring Ellipse(Vec3 center, Vec3 u, Vec3 v, float ru, float rv, int n);
// Rectangle around `center` in the plane z = center.z, half sizes hx, hy, corners cut by `chamfer`
// (an octagon when chamfer > 0).
Ring RectZ(Vec3 center, float hx, float hy, float chamfer = 0);
// A convex profile (z, y) placed at depth x.
Ring ProfileX(const std::vector<Vec2>& zy, float x);

} // namespace meshgen
