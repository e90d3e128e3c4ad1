// Sends decorative planes with captions across the menus and the credits: the first at the
// first physics step, then one every `delay` seconds (a new random wait each time), from
// `points` in turn, each towing the next of `titles` in turn (points and titles each count on
// their own, so three points and two titles pair as (0, 0), (1, 1), (2, 0), (0, 1), ...).
#pragma once

#include "combat/DemoAirplane.h"
#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class DemoAirplaneSpawner : public AObject {
    SKY_COMPONENT(DemoAirplaneSpawner, AObject)

public:
    engine::Ref<DemoAirplane> demoAirplane;
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<std::string> titles;
    Interval delay; // seconds between planes

    void FixedUpdate() override;

private:
    float timer = 0;
    int pointIndex = 0;
    int titleIndex = 0;
};
