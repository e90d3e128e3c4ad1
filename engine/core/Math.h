// Engine math: the vector, rotation and interpolation helpers every layer above uses.
//
// Axes are left-handed: +x right, +y up, +z forward, and right = up x forward with the usual
// component cross product. A positive angle about +x pitches the nose (+z) down toward -y,
// about +y turns it right toward +x, about +z rolls +x toward +y. Public angles are degrees.
// Rotations are unit quaternions; every function that returns one renormalises it, so
// rounding never accumulates in a rotation that is composed every frame.
//
// Depends on glm only; the quaternion storage order of glm is never relied upon.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A linear RGBA colour, each channel nominally in [0, 1]; arithmetic is per channel and does
// not clamp, so a tint may overshoot on purpose (fades clamp their own t instead).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
};

// Whether a transform operation takes its angles about the node's own axes or the world's.
enum class Space { Self, World };

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Vectors shorter than this have no direction: normalising gives zero, angles read 0.
constexpr float kDirectionEpsilon = 1e-5f;

// Builds a quaternion from its components in (x, y, z, w) order, whatever glm's storage order.
Quat MakeQuat(float x, float y, float z, float w);

Quat Identity();
// E(x, y, z) = Ry(y) * Rx(x) * Rz(z): roll first, then pitch, then yaw, about world axes.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// Pitch from asin(-forward.y), computed so it never leaves its domain (vertical reads 90 or 270),
// yaw from forward, roll from right and up; near vertical the roll is folded into the yaw.
// Each angle in [0, 360), carrying rounding (359.9999 for 0): compare read-backs within 1e-3.
Vec3 ToEuler(Quat q);
// Axis normalised with Normalize(); an axis that normalises to zero gives identity.
Quat AngleAxis(float degrees, Vec3 axis);
// Maps +x, +y, +z to right, up, forward of a frame looking along `forward`. Forward shorter
// than 1e-5 gives identity; forward along the hint falls back to FromTo(+z, forward).
Quat Look(Vec3 forward, Vec3 upHint = Vec3(0, 1, 0));
// Shortest arc from direction `from` to direction `to`. Opposite directions turn 180 degrees
// about normalise(from x +x), or about normalise(from x +y) when the first is degenerate, so
// FromTo(+z, -z) is a plain yaw, never a roll.
Quat FromTo(Vec3 from, Vec3 to);
// Unit length; identity when the quaternion is degenerate or not finite.
Quat Normalized(Quat q);
// a (x) b: b acts first, then a. Renormalised.
Quat Compose(Quat a, Quat b);
Vec3 Rotate(Quat q, Vec3 v);
Vec3 Forward(Quat q);
Vec3 Up(Quat q);
Vec3 Right(Quat q);

// Degrees in [0, 180]; 0 when either vector is shorter than 1e-5.
float Angle(Vec3 a, Vec3 b);
// Degrees in [0, 180] between two orientations (q and -q are the same orientation).
float Angle(Quat a, Quat b);

// v / |v|, or the zero vector when |v| < 1e-5.
Vec3 Normalize(Vec3 v);
Vec2 Normalize(Vec2 v);
// The engine's vector equality: |a - b|^2 < 1e-10.
bool Approximately(Vec3 a, Vec3 b);

float Clamp01(float t);
// Clamped linear interpolation: t is brought into [0, 1] first.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
float LerpUnclamped(float a, float b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
// t - floor(t / L) * L, clamped to [0, L] (a zero length gives 0).
float Repeat(float t, float length);
// 0 at t = 0, L at t = L, 0 again at 2L, and so on.
float PingPong(float t, float length);
// Round to nearest with halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToEven(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

// Turns the direction from a toward b by t of the angle between them and interpolates the
// length linearly; linear when either is shorter than 1e-5. t clamped.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
// Spherical interpolation along the shorter arc (b negated when a . b < 0); above a dot of
// 0.9995 it falls back to normalised linear. t clamped.
Quat Slerp(Quat a, Quat b, float t);
// Component-wise linear along the shorter arc, then normalised. t clamped.
Quat Lerp(Quat a, Quat b, float t);
Vec3 ClampLength(Vec3 v, float maxLength);

// Critically damped approach of `current` to `target`; `velocity` is carried between calls
// (units per second). smoothTime is roughly the time to reach the target, floored at 1e-4.
// dt = 0 moves nothing and keeps the velocity. Never overshoots: on passing the target the
// result is the target and the velocity is zeroed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// As above; the speed limit clamps the length of the offset, overshoot is judged by a dot.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = std::numeric_limits<float>::infinity());

// Translation * rotation * scale: scale acts first.
Mat4 TRS(Vec3 t, Quat r, Vec3 s);

} // namespace math
} // namespace engine
