// One touch as the UI toolkit routes it: the platform's finger (or the mouse, as id 0) with
// the UI camera's ray through its point. Only the x and y of the ray's origin are compared
// with element rectangles.
#pragma once

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"

struct UITouch {
    int id = 0;
    engine::Ray ray;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 screenPosition{0, 0}; // pixels, origin bottom left
    engine::Vec2 deltaPosition{0, 0};  // pixels since the last frame

    UITouch(int id, const engine::Ray& ray, engine::TouchPhase phase, engine::Vec2 screenPosition,
            engine::Vec2 deltaPosition)
        : id(id), ray(ray), phase(phase), screenPosition(screenPosition),
          deltaPosition(deltaPosition) {}
    UITouch(const engine::Ray& ray, const engine::Touch& touch)
        : UITouch(touch.fingerId, ray, touch.phase, touch.position, touch.deltaPosition) {}
    UITouch(int id, const engine::Ray& ray, engine::TouchPhase phase)
        : UITouch(id, ray, phase, {0, 0}, {0, 0}) {}

    // The point compared with rectangles: the ray origin's x and y, in world UI units.
    engine::Vec2 point() const { return {ray.origin.x, ray.origin.y}; }
    bool finished() const {
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled;
    }
};
