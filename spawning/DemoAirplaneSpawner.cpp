/*
 * A countdown on the physics step sends a plane when it runs out, taking the place and the caption
 * by separate counters. The next delay is drawn before anything is checked, so a turn that makes
 * no plane also waits in full.
 */
#include "spawning/DemoAirplaneSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(DemoAirplaneSpawner) {
    SKY_FIELD(demoAirplane).Required("the plane template it sends");
    SKY_FIELD(points).Required("the places the planes set off from");
    SKY_FIELD(titles).Required("the captions the planes tow");
    SKY_FIELD(delay);
    r.Validator([](const DemoAirplaneSpawner& s, std::vector<std::string>& problems) {
        if (!(s.delay.min > 0))
            problems.push_back("delay: min must be above 0, or a plane comes every step");
        if (!(s.delay.min <= s.delay.max)) problems.push_back("delay: min must not exceed max");
    });
}

void DemoAirplaneSpawner::FixedUpdate() {
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    timer = delay.random();
    DemoAirplane* original = demoAirplane.get();
    if (!original || points.empty()) return;
    const engine::Transform* at = points[static_cast<size_t>(pointIndex) % points.size()].get();
    ++pointIndex;
    // The point's turn is already spent here, so an unset point costs one wait; the title counter
    // moves only when a caption is set.
    if (!at) return;
    DemoAirplane* plane = original->Instantiate(at->position(), at->rotation());
    if (!plane || titles.empty()) return;
    plane->setTitle(titles[static_cast<size_t>(titleIndex) % titles.size()]);
    ++titleIndex;
}
