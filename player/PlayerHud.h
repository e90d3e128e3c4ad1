// What the player asks of the mission's HUD: show it while a plane is flown, hide it between a
// destruction and the next spawn, show the score. Implemented by the HUD.
#pragma once

class PlayerHud {
public:
    virtual ~PlayerHud() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetScore(int score) = 0;
};
