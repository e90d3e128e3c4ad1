#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Rotations are built and measured in double: the inputs are floats, but half angles, acos
// near 1 and atan2 near 0 lose several digits in single precision, which shows in read-backs.
struct DVec3 {
    double x, y, z;
};

DVec3 ToD(Vec3 v) {
    return {v.x, v.y, v.z};
}
double Dot(DVec3 a, DVec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
DVec3 Cross(DVec3 a, DVec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(DVec3 v) {
    return std::sqrt(Dot(v, v));
}
DVec3 Scale(DVec3 v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}

Quat FromAxisRadians(DVec3 unitAxis, double radians) {
    const double s = std::sin(radians * 0.5);
    return MakeQuat(static_cast<float>(unitAxis.x * s), static_cast<float>(unitAxis.y * s),
                    static_cast<float>(unitAxis.z * s),
                    static_cast<float>(std::cos(radians * 0.5)));
}

// The axis for a half turn between opposite unit directions. Crossing with +x first keeps a
// turn from +z to -z a yaw about +y (the plane stays upright); +y is the fallback when the
// direction itself lies along x.
DVec3 OppositeAxis(DVec3 unitDir) {
    DVec3 axis = Cross(unitDir, {1, 0, 0});
    if (Length(axis) < 1e-3) axis = Cross(unitDir, {0, 1, 0});
    return Scale(axis, 1.0 / Length(axis));
}

float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    const float f = static_cast<float>(d);
    // 359.99999998 rounds up to 360.0f; the contract is [0, 360).
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

Quat MakeQuat(float x, float y, float z, float w) {
    Quat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

Quat Identity() {
    return MakeQuat(0, 0, 0, 1);
}

Quat Euler(Vec3 degrees) {
    const Quat qx = FromAxisRadians({1, 0, 0}, degrees.x * kDegToRadD);
    const Quat qy = FromAxisRadians({0, 1, 0}, degrees.y * kDegToRadD);
    const Quat qz = FromAxisRadians({0, 0, 1}, degrees.z * kDegToRadD);
    return Normalized(qy * qx * qz);
}

Vec3 ToEuler(Quat q) {
    const Vec3 f = Forward(q);
    const Vec3 u = Up(q);
    const Vec3 r = Right(q);
    // asin(-f.y) in the form that cannot leave its domain: a unit rotation can still compute
    // f.y as -1.0000001, where asin gives NaN, and asin of a float near 1 is off by 0.02 degrees.
    const double horizontal = std::hypot(static_cast<double>(f.x), static_cast<double>(f.z));
    const double x = std::atan2(-static_cast<double>(f.y), horizontal);
    double y;
    double z;
    if (std::abs(f.y) > 0.99999f) {
        // Looking straight up or down, yaw and roll turn about the same axis: fold it into yaw.
        y = std::atan2(-static_cast<double>(r.z), static_cast<double>(r.x));
        z = 0;
    } else {
        y = std::atan2(static_cast<double>(f.x), static_cast<double>(f.z));
        z = std::atan2(static_cast<double>(r.y), static_cast<double>(u.y));
    }
    return {Wrap360(x * kRadToDegD), Wrap360(y * kRadToDegD), Wrap360(z * kRadToDegD)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = Normalize(axis);
    if (n == Vec3(0)) return Identity();
    const DVec3 d = ToD(n);
    return Normalized(FromAxisRadians(Scale(d, 1.0 / Length(d)), degrees * kDegToRadD));
}

Quat Look(Vec3 forward, Vec3 upHint) {
    const Vec3 f = Normalize(forward);
    if (f == Vec3(0)) return Identity();
    const Vec3 side = glm::cross(upHint, f);
    const float sideLength = glm::length(side);
    if (sideLength < 1e-6f) return FromTo(Vec3(0, 0, 1), f);
    const Vec3 r = side / sideLength;
    const Vec3 u = glm::cross(f, r);
    // Columns are the images of +x, +y, +z.
    return Normalized(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat FromTo(Vec3 from, Vec3 to) {
    const Vec3 af = Normalize(from);
    const Vec3 bf = Normalize(to);
    if (af == Vec3(0) || bf == Vec3(0)) return Identity();
    DVec3 a = ToD(af);
    DVec3 b = ToD(bf);
    a = Scale(a, 1.0 / Length(a));
    b = Scale(b, 1.0 / Length(b));
    const DVec3 axis = Cross(a, b);
    const double s = Length(axis);
    const double c = Dot(a, b);
    if (s < 1e-6) {
        if (c > 0) return Identity();
        return FromAxisRadians(OppositeAxis(a), 3.14159265358979323846);
    }
    return Normalized(FromAxisRadians(Scale(axis, 1.0 / s), std::atan2(s, c)));
}

Quat Normalized(Quat q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double len2 = x * x + y * y + z * z + w * w;
    if (!(len2 > 1e-12) || !std::isfinite(len2)) return Identity();
    const double inv = 1.0 / std::sqrt(len2);
    return MakeQuat(static_cast<float>(x * inv), static_cast<float>(y * inv),
                    static_cast<float>(z * inv), static_cast<float>(w * inv));
}

Quat Compose(Quat a, Quat b) {
    return Normalized(a * b);
}

Vec3 Rotate(Quat q, Vec3 v) {
    return q * v;
}
Vec3 Forward(Quat q) {
    return Rotate(q, Vec3(0, 0, 1));
}
Vec3 Up(Quat q) {
    return Rotate(q, Vec3(0, 1, 0));
}
Vec3 Right(Quat q) {
    return Rotate(q, Vec3(1, 0, 0));
}

float Angle(Vec3 a, Vec3 b) {
    if (glm::length(a) < kDirectionEpsilon || glm::length(b) < kDirectionEpsilon) return 0;
    // atan2 of |a x b| and a . b equals acos of the normalised dot, and keeps its precision
    // near 0 and 180 where acos of a float dot loses half its digits.
    const DVec3 da = ToD(a);
    const DVec3 db = ToD(b);
    return static_cast<float>(std::atan2(Length(Cross(da, db)), Dot(da, db)) * kRadToDegD);
}

float Angle(Quat a, Quat b) {
    // The rotation taking a to b is conj(a) * b; its angle is 2 * atan2(|vector|, |scalar|),
    // which is 2 * acos(|a . b|) for unit quaternions and, unlike it, stays exact near 0.
    const DVec3 av{a.x, a.y, a.z};
    const DVec3 bv{b.x, b.y, b.z};
    const double aw = a.w, bw = b.w;
    const double scalar = aw * bw + Dot(av, bv);
    const DVec3 cr = Cross(av, bv);
    const DVec3 vec{aw * bv.x - bw * av.x - cr.x, aw * bv.y - bw * av.y - cr.y,
                    aw * bv.z - bw * av.z - cr.z};
    return static_cast<float>(2.0 * std::atan2(Length(vec), std::abs(scalar)) * kRadToDegD);
}

Vec3 Normalize(Vec3 v) {
    const float len = glm::length(v);
    return len < kDirectionEpsilon ? Vec3(0) : v / len;
}

Vec2 Normalize(Vec2 v) {
    const float len = glm::length(v);
    return len < kDirectionEpsilon ? Vec2(0) : v / len;
}

bool Approximately(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

float Clamp01(float t) {
    return std::min(std::max(t, 0.0f), 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    // fmax/fmin drop the NaN that a zero length produces, so Repeat(t, 0) is 0.
    return std::fmin(std::fmax(t - std::floor(t / length) * length, 0.0f), length);
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2) - length);
}

// nearbyint honours the default rounding mode, round-half-to-even; the game never changes it.
int RoundToEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDelta || dist == 0) return target;
    return current + delta / dist * maxDelta;
}

float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float lenA = glm::length(a);
    const float lenB = glm::length(b);
    if (lenA < kDirectionEpsilon || lenB < kDirectionEpsilon) return Lerp(a, b, t);
    const DVec3 ua = Scale(ToD(a), 1.0 / lenA);
    const DVec3 ub = Scale(ToD(b), 1.0 / lenB);
    const DVec3 axis = Cross(ua, ub);
    const double s = Length(axis);
    const double omega = std::atan2(s, Dot(ua, ub));
    const double length = lenA + (static_cast<double>(lenB) - lenA) * t;
    DVec3 dir = ua;
    if (omega >= 1e-5) {
        const DVec3 n = s < 1e-6 ? OppositeAxis(ua) : Scale(axis, 1.0 / s);
        // n is perpendicular to ua, so the rotation formula reduces to two terms.
        const DVec3 perp = Cross(n, ua);
        const double turn = omega * t;
        dir = {ua.x * std::cos(turn) + perp.x * std::sin(turn),
               ua.y * std::cos(turn) + perp.y * std::sin(turn),
               ua.z * std::cos(turn) + perp.z * std::sin(turn)};
    }
    return {static_cast<float>(dir.x * length), static_cast<float>(dir.y * length),
            static_cast<float>(dir.z * length)};
}

Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    double d = static_cast<double>(glm::dot(a, b));
    if (d < 0) {
        b = -b;
        d = -d;
    }
    if (d > 0.9995) return Normalized(a + (b - a) * t);
    const double theta = std::acos(std::min(d, 1.0));
    const double sinTheta = std::sin(theta);
    const float wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    const float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Normalized(a * wa + b * wb);
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0) b = -b;
    return Normalized(a + (b - a) * t);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float len2 = glm::dot(v, v);
    if (len2 > maxLength * maxLength) return v * (maxLength / std::sqrt(len2));
    return v;
}

namespace {

// What the two SmoothDamps differ in: how an offset is held to the speed limit, and how "past
// the target" is told.
float HoldOffset(float offset, float maxChange) {
    return std::clamp(offset, -maxChange, maxChange);
}
Vec3 HoldOffset(Vec3 offset, float maxChange) {
    return ClampLength(offset, maxChange);
}
float Along(float a, float b) {
    return a * b;
}
float Along(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}

template <class V>
V SmoothDampOf(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Pade-style approximation of exp(-x); exact enough for the frame steps in use.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = HoldOffset(current - target, maxSpeed * smoothTime);
    const V clampedTarget = current - change;
    const V tmp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * tmp) * k;
    V out = clampedTarget + (change + tmp) * k;
    // The original target, not the speed-clamped one, decides an overshoot.
    if (Along(target - current, out - target) > 0) {
        out = target;
        velocity = V(0);
    }
    return out;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    return SmoothDampOf(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed) {
    return SmoothDampOf(current, target, velocity, smoothTime, dt, maxSpeed);
}

Mat4 TRS(Vec3 t, Quat r, Vec3 s) {
    return glm::translate(Mat4(1.0f), t) * glm::mat4_cast(r) * glm::scale(Mat4(1.0f), s);
}

} // namespace engine::math
