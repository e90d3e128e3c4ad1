// The hangar's switch between the two control schemes (0 the on-screen buttons, 1 tilt): the
// indicator shows the stored scheme, and a click stores the other one. A stored number outside
// the two reads as scheme 0, as the player's control controller reads it.
#pragma once

#include "engine/core/Ref.h"
#include "ui/UIButton.h"
#include "ui/UIController.h"
#include "ui/UIIndicator.h"

class PlayerControlSelector : public UIController {
    SKY_COMPONENT(PlayerControlSelector, UIController)

public:
    engine::Ref<UIButton> switchButton;
    // One state element per scheme.
    engine::Ref<UIIndicator> indicator;

    // The stored scheme as the game flies it: 0 or 1.
    static int controlType();
    void OnSwitchClicked(UIButton* button);

    void Start() override;
    void OnDestroy() override;
};
