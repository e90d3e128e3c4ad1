// Something on screen that holds the game until the player presses start (a mission's objective
// screen). It lives here, below the screens that implement it, so the autopilot can press start
// as a player would without knowing which screen asks.
//
// Every prompt in existence is listed (made and copied ones join, destroyed ones leave), so the
// autopilot, which asks every frame while it waits for its plane, never scans the scene for
// them: a scan casts every component of the scene to this interface.
#pragma once

#include <vector>

class StartPrompt {
public:
    StartPrompt();
    StartPrompt(const StartPrompt&);
    StartPrompt& operator=(const StartPrompt&) = default;
    virtual ~StartPrompt();

    // True while it is shown and waits for the press.
    virtual bool waitingForStart() const = 0;
    // The press of its start button, as the player's touch or key would give it.
    virtual void PressStart() = 0;

    // Every prompt that exists, in the order they were made; templates and inactive objects
    // included: the caller tells those apart.
    static const std::vector<StartPrompt*>& existing();
};
