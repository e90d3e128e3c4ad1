/*
 * Converts z, height and angle to bit fields of one int and back. Each Compress call returns its
 * field in place with the other bits zero, so the results can be added; each Decompress call cuts
 * its own field out of the sum. Steps does the rounding and capping for all three.
 */
#include "core/CompressUtils.h"

#include "engine/core/Transform.h"

#include <cmath>

using engine::Quat;
using engine::Vec3;

std::uint32_t CompressUtils::Steps(float magnitude, float scale, std::uint32_t maxSteps) {
    if (!std::isfinite(magnitude)) return 0;
    // Rounds to the nearest step: z = 1 gives 81.92 + 0.5, so 82 steps.
    float steps = std::floor(magnitude * scale + 0.5f);
    // Compared before the cast, because converting a float beyond the integer's range is
    // undefined.
    if (steps >= static_cast<float>(maxSteps)) return maxSteps;
    return static_cast<std::uint32_t>(steps);
}

int CompressUtils::CompressPosition(float value) {
    std::uint32_t bits = Steps(std::fabs(value), Z2Int, POSITION_MASK);
    // A negative value that rounds to 0 steps gets no sign bit, so zero has a single form.
    if (value < 0 && bits != 0) bits |= POSITION_SIGN_MASK;
    return static_cast<int>(bits);
}

int CompressUtils::CompressHeight(float value) {
    std::uint32_t bits = Steps(std::fabs(value), Y2Int, HEIGHT_MASK);
    if (value < 0 && bits != 0) bits |= HEIGHT_SIGN_MASK;
    return static_cast<int>(bits << HEIGHT_SHIFT);
}

float CompressUtils::GetAngleFromRotation(Quat rotation, bool reverse) {
    Vec3 forward = engine::math::Forward(rotation);
    Vec3 up = engine::math::Up(rotation);
    float a = engine::math::Angle(Vec3(0, 0, 1), forward);
    Vec3 r = reverse ? Vec3(0, 0, -1) : Vec3(0, 0, 1);
    // Angle gives only 0 to 180, so the up vector picks the half. Without `reverse`, a nose raised
    // from +z tips up towards -z and keeps a; a lowered nose gives 360 - a.
    return glm::dot(r, up) > 0 ? 360 - a : a;
}

float CompressUtils::GetAngleFromAulerAngles(Vec3, const engine::Transform& transform,
                                             bool reverse) {
    return GetAngleFromRotation(transform.rotation(), reverse);
}

int CompressUtils::CompressAngle(float angle) {
    if (!std::isfinite(angle)) return 0;
    angle = engine::math::Repeat(angle, 360);
    // A step of 512 is a full turn: it wraps to 0 instead of leaving the 32 bits.
    std::uint32_t steps = Steps(angle, Deg2Int, ANGLE_STEPS) % ANGLE_STEPS;
    return static_cast<int>(steps << ANGLE_SHIFT);
}

int CompressUtils::CompressAngle(Vec3 eulerAngles, const engine::Transform& transform,
                                 bool reverse) {
    return CompressAngle(GetAngleFromAulerAngles(eulerAngles, transform, reverse));
}

float CompressUtils::DecompressPosition(int value) {
    float z = static_cast<float>(value & POSITION_MASK) * Int2Z;
    return (value & POSITION_SIGN_MASK) ? -z : z;
}

float CompressUtils::DecompressHeight(int value) {
    // The angle bits, and any copies of the int's sign bit, land above bit 9, where both masks cut
    // them off.
    int field = value >> HEIGHT_SHIFT;
    float y = static_cast<float>(field & HEIGHT_MASK) * Int2Y;
    return (field & HEIGHT_SIGN_MASK) ? -y : y;
}

float CompressUtils::DecompressAngleDegrees(int value) {
    // Angles from 180 up set bit 31, so the shift must be unsigned or they would come out
    // negative.
    std::uint32_t steps = static_cast<std::uint32_t>(value) >> ANGLE_SHIFT;
    return static_cast<float>(steps) * Int2Deg;
}

Vec3 CompressUtils::DecompressAngle(int value, bool reverse) {
    return GetAulerAnglesFromAngle(DecompressAngleDegrees(value), reverse);
}

Vec3 CompressUtils::GetAulerAnglesFromAngle(float angle, bool reverse) {
    if (!std::isfinite(angle)) angle = 0;
    float a = engine::math::Repeat(angle, 360);
    if (a >= 360) a = 0;
    // Angles past the vertical become a half turn about y plus a pitch within 90 degrees of level.
    // Without `reverse`, 30 gives (330, 0, 0) and 150 gives (330, 180, 180).
    if (a < 90 || a >= 270) return Vec3(360 - a, 0, reverse ? 180 : 0);
    float z = reverse ? 0 : 180;
    if (a < 180) return Vec3(180 + a, 180, z);
    return Vec3(a - 180, 180, z);
}
