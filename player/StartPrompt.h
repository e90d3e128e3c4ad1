// Something on screen that holds the game until the player presses start (a mission's objective
// screen). It lives here, below the screens that implement it, so the autopilot can press start
// as a player would without knowing which screen asks.
#pragma once

class StartPrompt {
public:
    virtual ~StartPrompt() = default;
    // True while it is shown and waits for the press.
    virtual bool waitingForStart() const = 0;
    // The press of its start button, as the player's touch or key would give it.
    virtual void PressStart() = 0;
};
