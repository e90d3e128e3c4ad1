// Something on screen that holds the game until the player presses start (a mission's objective
// screen). It lives here, below the screens that implement it, so the autopilot can press start
// as a player would without knowing which screen asks. Every prompt is listed (Registered): the
// autopilot asks every frame while it waits for its plane, and a scan of the scene for an
// interface casts every component.
#pragma once

#include "engine/core/Registered.h"

class StartPrompt : public engine::Registered<StartPrompt> {
public:
    virtual ~StartPrompt() = default;
    // True while it is shown and waits for the press.
    virtual bool waitingForStart() const = 0;
    // The press of its start button, as the player's touch or key would give it.
    virtual void PressStart() = 0;
};
