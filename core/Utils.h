// Clamped interpolation, distance tests and the game's own rounding, shared by most behaviours.
#pragma once

#include "engine/core/Math.h"

class Utils {
public:
    Utils() = delete;

    // from below rate 0, to above rate 1, linear between.
    static float Lerp(float from, float to, float rate);
    // vector1 below rate 0, vector2 above rate 1, per-component linear between.
    static engine::Vec3 Vector3Lerp(engine::Vec3 vector1, engine::Vec3 vector2, float rate);
    // Strict: points exactly `distance` apart are neither low nor high.
    static bool IsDistanceLow(engine::Vec3 point0, engine::Vec3 point1, float distance);
    static bool IsDistanceHigh(engine::Vec3 point0, engine::Vec3 point1, float distance);
    // arg + 0.5 truncated toward zero: 2.5 -> 3, -0.6 -> 0, -1.7 -> -1. Not the engine's
    // round-half-to-even. Values beyond the int range saturate; NaN gives 0.
    static int RoundToInt(float arg);
    // Each component snapped toward zero to a multiple of 1 / ratio.
    static engine::Vec3 NoiseFilter(engine::Vec3 vector, float ratio);
    // value held in [low, high], the lower bound tested first: a reversed range (a field or a
    // border smaller than nothing) gives `low`, never undefined behaviour. NaN stays NaN.
    static float ClampLowFirst(float value, float low, float high);
    // The point held inside a rectangle of the side view: y in [bottom, top], z in [left,
    // right], each as ClampLowFirst; x is kept.
    static engine::Vec3 ClampToRect(engine::Vec3 point, float bottom, float top, float left,
                                    float right);
};
