#pragma once
// TEMPORARY stub until the math helper lands (not committed)
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
namespace engine {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};
enum class Space { Self, World };
namespace math {
inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}
inline Quat Normalized(Quat q) {
    float l = glm::length(q);
    return l < 1e-12f ? Identity() : q / l;
}
inline Quat AngleAxis(float deg, Vec3 axis) {
    float l = glm::length(axis);
    if (l < 1e-5f) return Identity();
    return glm::angleAxis(glm::radians(deg), axis / l);
}
inline Quat Euler(Vec3 d) {
    return Normalized(AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) *
                      AngleAxis(d.z, {0, 0, 1}));
}
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
inline Vec3 Rotate(Quat q, Vec3 v) {
    return q * v;
}
inline Vec3 Forward(Quat q) {
    return q * Vec3(0, 0, 1);
}
inline Vec3 Up(Quat q) {
    return q * Vec3(0, 1, 0);
}
inline Vec3 Right(Quat q) {
    return q * Vec3(1, 0, 0);
}
Vec3 ToEuler(Quat q);
Quat Look(Vec3 forward, Vec3 upHint = Vec3(0, 1, 0));
Quat FromTo(Vec3 from, Vec3 to);
inline Quat Compose(Quat a, Quat b) {
    return Normalized(a * b);
}
inline Vec3 Normalize(Vec3 v) {
    float l = glm::length(v);
    return l < 1e-5f ? Vec3(0) : v / l;
}
inline Mat4 TRS(Vec3 t, Quat r, Vec3 s) {
    return glm::translate(Mat4(1), t) * glm::mat4_cast(r) * glm::scale(Mat4(1), s);
}
} // namespace math
} // namespace engine
