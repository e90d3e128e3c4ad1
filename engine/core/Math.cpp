#include "engine/core/Math.h"

#include <cmath>
namespace engine::math {
static float Wrap(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    return a;
}
Vec3 ToEuler(Quat q) {
    Vec3 f = Forward(q), u = Up(q), r = Right(q);
    float fy = glm::clamp(f.y, -1.f, 1.f);
    float x = glm::degrees(std::asin(-fy)), y, z;
    if (std::fabs(fy) > 0.99999f) {
        z = 0;
        y = glm::degrees(std::atan2(-r.z, r.x));
    } else {
        y = glm::degrees(std::atan2(f.x, f.z));
        z = glm::degrees(std::atan2(r.y, u.y));
    }
    return {Wrap(x), Wrap(y), Wrap(z)};
}
Quat FromTo(Vec3 a, Vec3 b) {
    a = Normalize(a);
    b = Normalize(b);
    float d = glm::clamp(glm::dot(a, b), -1.f, 1.f);
    if (d > 0.999999f) return Identity();
    if (d < -0.999999f) {
        Vec3 ax = glm::cross(a, Vec3(1, 0, 0));
        if (glm::length(ax) < 1e-3f) ax = glm::cross(a, Vec3(0, 1, 0));
        return AngleAxis(180, ax);
    }
    return AngleAxis(glm::degrees(std::acos(d)), glm::cross(a, b));
}
Quat Look(Vec3 f, Vec3 h) {
    if (glm::length(f) < 1e-5f) return Identity();
    Vec3 F = Normalize(f);
    Vec3 c = glm::cross(h, F);
    if (glm::length(c) < 1e-6f) return FromTo({0, 0, 1}, f);
    Vec3 R = Normalize(c);
    Vec3 U = glm::cross(F, R);
    glm::mat3 m(R, U, F);
    return Normalized(glm::quat_cast(m));
}
} // namespace engine::math
