#include "world/Landscape.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <string>

SKY_REFLECT(Landscape) {
    SKY_FIELD(heightOffset);
    SKY_FIELD(calculateAtStart);
    SKY_FIELD(heightMap);
    SKY_FIELD(offset);
    r.Validator([](const Landscape& l, std::vector<std::string>& problems) {
        if (l.ProfileIsReversed()) {
            auto points = l.childrenPosition();
            problems.push_back("the profile's last point (z = " + std::to_string(points.back().z) +
                               ") lies left of its first (z = " + std::to_string(points.front().z) +
                               "): the height table would be empty; order the children along z");
        } else if (l.calculateAtStart && l.transform().childCount() < 2) {
            problems.push_back("calculateAtStart needs at least two child points to build the "
                               "height table; the ground would be flat at heightOffset");
        }
        const auto points = l.childrenPosition();
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].y < GROUND_BOTTOM || points[i].y > GROUND_TOP) {
                problems.push_back("the profile's point " + std::to_string(i) +
                                   " (z = " + std::to_string(points[i].z) +
                                   ") is at y = " + std::to_string(points[i].y) +
                                   "; the ground lies in [-6.5, -4.0], under every pilot's band");
                break;
            }
    });
}

Landscape::Segment::Segment(engine::Vec3 left, engine::Vec3 right)
    : leftPoint(left), rightPoint(right), lenght(right.z - left.z) {}

engine::Vec3 Landscape::Segment::Interp(float z) const {
    if (lenght == 0) return leftPoint;
    return Utils::Vector3Lerp(leftPoint, rightPoint, (z - leftPoint.z) / lenght);
}

Landscape* Landscape::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<Landscape>() : nullptr;
}

std::vector<engine::Vec3> Landscape::childrenPosition() const {
    std::vector<engine::Vec3> points;
    points.reserve(transform().childCount());
    for (engine::Transform* child : transform().children())
        points.push_back(child->position());
    return points;
}

bool Landscape::ProfileIsReversed() const {
    const auto& children = transform().children();
    return children.size() >= 2 && children.back()->position().z < children.front()->position().z;
}

float Landscape::GetHeight(engine::Vec3 point) const {
    if (heightMap.empty()) return heightOffset;
    // Clamped while still a float: a z far off the table (or NaN) must not overflow the cast.
    float f = (point.z - offset) / ACCURACY + 0.5f;
    size_t last = heightMap.size() - 1;
    size_t i = 0;
    if (f >= static_cast<float>(last))
        i = last;
    else if (f > 0)
        i = static_cast<size_t>(f);
    return heightMap[i] + heightOffset;
}

void Landscape::CalculateHeightMap() {
    std::vector<engine::Vec3> points = childrenPosition();
    heightMap.clear();
    if (points.size() < 2) return;
    std::vector<Segment> segments;
    segments.reserve(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        segments.emplace_back(points[i], points[i + 1]);

    offset = segments.front().leftPoint.z;
    // In float on purpose: 20 / 0.1f rounds to exactly 200 in float, and 199.99... in double.
    float span = segments.back().rightPoint.z - offset;
    float steps = span / ACCURACY;
    if (!(steps >= 1)) return; // reversed (negative) or shorter than one step: no samples
    auto count = static_cast<size_t>(steps);
    heightMap.assign(count, 0.0f);

    bool inOrder = true;
    for (const Segment& s : segments)
        inOrder = inOrder && s.lenght >= 0;
    if (inOrder) {
        // Sample z only grows, and with the points in order the first segment containing z is
        // the first whose right end is not below it: a cursor finds it in one pass.
        size_t k = 0;
        for (size_t i = 0; i < count; ++i) {
            float z = static_cast<float>(i) * ACCURACY + offset;
            while (k < segments.size() && segments[k].rightPoint.z < z)
                ++k;
            if (k == segments.size()) break; // past the end by rounding: no segment holds it
            heightMap[i] = segments[k].Interp(z).y;
        }
        return;
    }
    // Children out of order: the first segment in child order that contains z gives the
    // sample; a z no segment contains stays 0.
    for (size_t i = 0; i < count; ++i) {
        float z = static_cast<float>(i) * ACCURACY + offset;
        for (const Segment& s : segments)
            if (s.Contains(z)) {
                heightMap[i] = s.Interp(z).y;
                break;
            }
    }
}

void Landscape::Start() {
    if (calculateAtStart) CalculateHeightMap();
}
