// The button scheme: climb and dive buttons steer, fire shoots the machine gun on every frame it
// is held (with the overheat sound while the gun is too hot), bomb drops one bomb per click.
// Holding climb and dive together sends both commands in one frame and the later one wins;
// releasing either sends the straight command until the other's next press report.
#pragma once

#include "engine/core/Ref.h"
#include "player/ControlButtons.h"
#include "player/PlayerControl.h"

class PlayerJoystickControl : public PlayerControl {
    SKY_COMPONENT(PlayerJoystickControl, PlayerControl)

protected:
    std::vector<ControlButtons::Button*> SchemeButtons(ControlButtons& b) override {
        return {&b.upButton, &b.downButton, &b.fireButton, &b.bombButton};
    }
    void Subscribe(ControlButtons& buttons) override;

private:
    void OnUp();
    void OnDown();
    void OnStraight();
    void OnFire();
};
