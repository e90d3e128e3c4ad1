/*
 * Turns rings of points into flat-coloured triangle solids, and a finished model into JSON. Box,
 * Beam, Cylinder, Cone, Frustum and Prism only compute rings, through Ellipse, RectZ or ProfileX,
 * and hand them to Loft, which checks them, emits the faces through Face and records one part.
 * SideQuad calls Face itself and has to get its own winding right. Vertices, colours, triangles
 * and parts pile up in model_ until Take moves them out.
 */
#include "tools/meshgen/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>

namespace meshgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Widening to double before rounding lets 0.1f reach the JSON as 0.1 instead of 0.10000000149.
double Round4(float v) {
    const double r = std::round(static_cast<double>(v) * 1e4) / 1e4;
    return r == 0 ? 0.0 : r; // no "-0"
}

// Two unit vectors perpendicular to d and to each other.
void Perpendiculars(Vec3 d, Vec3& u, Vec3& v) {
    // d must be a unit vector. A helper parallel to d would give a zero cross product, so steep
    // directions (|d.y| of 0.9 or more) use x instead. For d = +z the result is u = +x, v = +y.
    const Vec3 helper = std::abs(d.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, d));
    v = glm::normalize(glm::cross(d, u));
}

} // namespace

Rgba Hex(unsigned rgb, float alpha) {
    return Rgba{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
}

Rgba Shade(Rgba c, float f) {
    // Factor 2 reaches white and anything larger pushes channels past 1. A channel of 0.4 with
    // factor 1.1 becomes 0.4 + 0.6 * 0.1 = 0.46.
    auto one = [f](float v) { return f <= 1 ? v * f : v + (1 - v) * (f - 1); };
    return Rgba{one(c.r), one(c.g), one(c.b), c.a};
}

// With no vertices this returns the largest float and Max its negative, so Min comes out above
// Max.
Vec3 Model::Min() const {
    Vec3 m(std::numeric_limits<float>::max());
    for (const Vec3& p : vertices)
        m = glm::min(m, p);
    return m;
}

Vec3 Model::Max() const {
    Vec3 m(-std::numeric_limits<float>::max());
    for (const Vec3& p : vertices)
        m = glm::max(m, p);
    return m;
}

nlohmann::json Model::ToJson() const {
    nlohmann::json v = nlohmann::json::array(), c = nlohmann::json::array();
    for (const Vec3& p : vertices)
        v.push_back({Round4(p.x), Round4(p.y), Round4(p.z)});
    for (const Rgba& k : colors)
        c.push_back({Round4(k.r), Round4(k.g), Round4(k.b), Round4(k.a)});
    // The parts list stays in memory only; the JSON carries no part boundaries.
    return nlohmann::json{{"vertices", v}, {"colors", c}, {"triangles", triangles}};
}

int Builder::AddVertex(Vec3 p, Rgba c) {
    model_.vertices.push_back(p);
    model_.colors.push_back(c);
    return static_cast<int>(model_.vertices.size()) - 1;
}

// The fan needs a convex outline. Four points give triangles (0, 1, 2) and (0, 2, 3), shifted by
// the index of the first new vertex.
void Builder::Face(const std::vector<Vec3>& points, Rgba c) {
    const int first = static_cast<int>(model_.vertices.size());
    for (const Vec3& p : points)
        AddVertex(p, c);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        model_.triangles.push_back(first);
        model_.triangles.push_back(first + static_cast<int>(i));
        model_.triangles.push_back(first + static_cast<int>(i) + 1);
    }
}

void Builder::Loft(const std::vector<Ring>& rings, const std::vector<Rgba>& sides, Rgba caps) {
    if (rings.size() < 2 || sides.empty()) throw std::invalid_argument("a loft needs two rings");
    // The checks all run before the first Face call, so a throw leaves the model as it was. n ends
    // up as the ring size shared by every ring that is not a one-point tip, and tips may stand
    // only at the two ends.
    size_t n = 0;
    for (const Ring& r : rings) {
        if (r.size() == 1) continue;
        if (r.size() < 3 || (n && r.size() != n))
            throw std::invalid_argument("loft rings differ in size");
        n = r.size();
    }
    if (!n) throw std::invalid_argument("a loft of tips only");
    for (size_t i = 1; i + 1 < rings.size(); ++i)
        if (rings[i].size() == 1) throw std::invalid_argument("a tip inside a loft");

    const int firstTriangle = static_cast<int>(model_.triangles.size()) / 3;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& a = rings[i];
        const Ring& b = rings[i + 1];
        const Rgba c = sides[std::min(i, sides.size() - 1)];
        for (size_t j = 0; j < n; ++j) {
            const size_t k = (j + 1) % n;
            if (a.size() == 1)
                Face({a[0], b[k], b[j]}, c);
            else if (b.size() == 1)
                Face({a[j], a[k], b[0]}, c);
            else
                Face({a[j], a[k], b[k], b[j]}, c);
        }
    }
    // The first cap runs backwards and the last one forwards, so that each cap crosses its shared
    // edges opposite to the side faces. All faces then agree, and a single flip can correct the
    // whole solid.
    if (rings.front().size() > 1) Face(Ring(rings.front().rbegin(), rings.front().rend()), caps);
    if (rings.back().size() > 1) Face(rings.back(), caps);

    const int end = static_cast<int>(model_.triangles.size()) / 3;
    double volume = 0;
    for (int t = firstTriangle; t < end; ++t) {
        const Vec3 a = model_.vertices[model_.triangles[3 * t]];
        const Vec3 b = model_.vertices[model_.triangles[3 * t + 1]];
        const Vec3 c = model_.vertices[model_.triangles[3 * t + 2]];
        // Each term is six times the signed volume of a tetrahedron with its apex at the origin.
        // Over a closed solid the sum does not depend on where the origin lies; a negative sum
        // means the faces point inward.
        volume += glm::dot(a, glm::cross(b, c));
    }
    if (volume < 0)
        for (int t = firstTriangle; t < end; ++t)
            std::swap(model_.triangles[3 * t + 1], model_.triangles[3 * t + 2]);
    model_.parts.push_back(Part{firstTriangle, end - firstTriangle, true});
}

void Builder::Box(Vec3 center, Vec3 half, Rgba color) {
    Loft({RectZ(center - Vec3(0, 0, half.z), half.x, half.y),
          RectZ(center + Vec3(0, 0, half.z), half.x, half.y)},
         color);
}

void Builder::Block(Vec3 min, Vec3 max, Rgba color) {
    Box((min + max) * 0.5f, (max - min) * 0.5f, color);
}

void Builder::Beam(Vec3 a, Vec3 b, float w, Rgba color) {
    Vec3 u, v;
    // a and b must differ, since a zero vector has no direction to normalise. The same holds for
    // Cylinder, Cone and Frustum.
    Perpendiculars(glm::normalize(b - a), u, v);
    // Points at 45°, 135°, … of radius w/√2: a square of side w with its sides along u and v.
    Loft({Ellipse(a, u, v, w * 0.7071f, w * 0.7071f, 4),
          Ellipse(b, u, v, w * 0.7071f, w * 0.7071f, 4)},
         color);
}

void Builder::Cylinder(Vec3 a, Vec3 b, float r, int n, Rgba side, Rgba cap) {
    Vec3 u, v;
    Perpendiculars(glm::normalize(b - a), u, v);
    Loft({Ellipse(a, u, v, r, r, n), Ellipse(b, u, v, r, r, n)}, {side}, cap);
}

void Builder::Cone(Vec3 a, Vec3 b, float r, int n, Rgba color) {
    Vec3 u, v;
    Perpendiculars(glm::normalize(b - a), u, v);
    Loft({Ellipse(a, u, v, r, r, n), Ring{b}}, color);
}

void Builder::Frustum(Vec3 a, Vec3 b, float ra, float rb, int n, Rgba color) {
    Vec3 u, v;
    Perpendiculars(glm::normalize(b - a), u, v);
    Loft({Ellipse(a, u, v, ra, ra, n), Ellipse(b, u, v, rb, rb, n)}, color);
}

// x0 may be larger than x1, because Loft corrects the winding afterwards.
void Builder::Prism(const std::vector<Vec2>& zy, float x0, float x1, Rgba face, Rgba rim) {
    Loft({ProfileX(zy, x0), ProfileX(zy, x1)}, {rim}, face);
}

void Builder::SideQuad(float x, float z0, float z1, float y0, float y1, Rgba color) {
    const int firstTriangle = static_cast<int>(model_.triangles.size()) / 3;
    // A sheet has no volume to fix its winding by, so the point order decides: going up y first
    // and then along z gives a normal toward +x, provided y0 < y1 and z0 < z1.
    Face({Vec3(x, y0, z0), Vec3(x, y1, z0), Vec3(x, y1, z1), Vec3(x, y0, z1)}, color);
    model_.parts.push_back(Part{firstTriangle, 2, false});
}

Ring Ellipse(Vec3 center, Vec3 u, Vec3 v, float ru, float rv, int n) {
    Ring r;
    for (int i = 0; i < n; ++i) {
        // The half step centres a flat side on the u axis. Corners lie on the radius, so flats are
        // closer in: with n = 8 they sit at about 0.92 of it.
        const float a = 2 * kPi * (i + 0.5f) / n;
        r.push_back(center + u * (ru * std::cos(a)) + v * (rv * std::sin(a)));
    }
    return r;
}

Ring RectZ(Vec3 c, float hx, float hy, float chamfer) {
    if (chamfer <= 0)
        return {c + Vec3(hx, hy, 0), c + Vec3(-hx, hy, 0), c + Vec3(-hx, -hy, 0),
                c + Vec3(hx, -hy, 0)};
    // Capping at 0.9 of the smaller half size keeps the eight points apart: hx 0.1, hy 0.05 and
    // chamfer 0.2 give k = 0.045. Chamfered rings have eight points and plain ones four, so Loft
    // rejects a mix of both.
    const float k = std::min(chamfer, std::min(hx, hy) * 0.9f);
    return {c + Vec3(hx, hy - k, 0),  c + Vec3(hx - k, hy, 0),   c + Vec3(-hx + k, hy, 0),
            c + Vec3(-hx, hy - k, 0), c + Vec3(-hx, -hy + k, 0), c + Vec3(-hx + k, -hy, 0),
            c + Vec3(hx - k, -hy, 0), c + Vec3(hx, -hy + k, 0)};
}

Ring ProfileX(const std::vector<Vec2>& zy, float x) {
    Ring r;
    // Profile points are (z, y), so p.x lands in z.
    for (const Vec2& p : zy)
        r.push_back(Vec3(x, p.y, p.x));
    return r;
}

} // namespace meshgen
