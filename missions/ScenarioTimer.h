// The mission's own clock: seconds of play, counted in physics steps (so it stands still while
// the game is paused) from the player's start to the mission's end. The scenario unpauses it at
// the start and pauses it at the end, and adds its value to the total play time.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class ScenarioTimer : public engine::Behaviour {
    SKY_COMPONENT(ScenarioTimer, engine::Behaviour)

public:
    bool pause = false; // the authored value is the state before the start (normally true)

    // The first scenario timer of the scene, or none.
    static ScenarioTimer* Find();

    float value() const { return value_; }
    void setValue(float seconds) { value_ = seconds; }
    // "mm:ss" of whole minutes and whole seconds: 75.9 s reads "01:15", 600 s "10:00".
    std::string text() const;
    static std::string Format(float seconds);

    void FixedUpdate() override;

private:
    float value_ = 0;
};
