// Packs a plane's place in the side view into one 32-bit int and back: its distance along z,
// its height y and its pitch as one view-plane angle. x is not stored (planes fly in x = 0).
//
// Bits 0-11: |z| in steps of Int2Z; bit 12: z < 0. Bits 13-21: |y| in steps of Int2Y; bit 22:
// y < 0. Bits 23-31: the angle in steps of Int2Deg (bit 31 is the int's sign bit). Each field is
// the nearest step, halves going up. A location is the sum of the three packed fields.
//
// A magnitude beyond its field's range is held at the field's largest step, so it never spills
// into the next field; a non-finite value packs as 0. An angle that rounds to a full turn packs
// as 0 degrees.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {
class Transform;
}

class CompressUtils {
public:
    CompressUtils() = delete;

    static constexpr int POSITION_MASK = 4095;
    static constexpr int POSITION_SIGN_MASK = 4096;
    static constexpr int POSITION_SIGN_SHIFT = 12;
    static constexpr int HEIGHT_SHIFT = 13;
    static constexpr int HEIGHT_MASK = 511;
    static constexpr int HEIGHT_SIGN_MASK = 512; // within the height field
    static constexpr int HEIGHT_SIGN_SHIFT = 9;
    static constexpr int ANGLE_SHIFT = 23;
    static constexpr int ANGLE_STEPS = 512;

    static constexpr float Z2Int = 81.92f;
    static constexpr float Int2Z = 1 / 81.92f; // 0.01220703125
    static constexpr float Y2Int = 51.2f;
    static constexpr float Int2Y = 1 / 51.2f; // 0.01953125
    static constexpr float Deg2Int = 512.f / 360.f;
    static constexpr float Int2Deg = 360.f / 512.f; // 0.703125

    // Bits 0-12 for z = value.
    static int CompressPosition(float value);
    // Bits 13-22 for y = value, already shifted.
    static int CompressHeight(float value);
    // The view-plane angle of an object in [0, 360): measured counter-clockwise from +z in the
    // (z right, y up) view. `reverse` is for a unit whose own object faces -z. The Euler angles
    // are not used: the orientation is read from the transform.
    static float GetAngleFromAulerAngles(engine::Vec3 eulerAngles,
                                         const engine::Transform& transform, bool reverse);
    static float GetAngleFromRotation(engine::Quat rotation, bool reverse);
    // Bits 23-31 for that angle, already shifted.
    static int CompressAngle(engine::Vec3 eulerAngles, const engine::Transform& transform,
                             bool reverse);
    static int CompressAngle(float angle);

    static float DecompressPosition(int value);
    static float DecompressHeight(int value);
    // The Euler angles (degrees) of the packed angle.
    static engine::Vec3 DecompressAngle(int value, bool reverse);
    // The packed angle in degrees, [0, 360).
    static float DecompressAngleDegrees(int value);
    // Euler angles of a view-plane angle; angles outside [0, 360) are first brought into it.
    static engine::Vec3 GetAulerAnglesFromAngle(float angle, bool reverse);

private:
    static std::uint32_t Steps(float magnitude, float scale, std::uint32_t maxSteps);
};
