// The first lesson: climb and dive. Only the climb and dive buttons stay (fire, bomb, the bomb
// count, the score line and the menu button go) and slide 0 is shown; the first press of climb
// or dive completes it. (Without that press the stage would never complete and would block
// every lesson after it.)
#pragma once

#include "missions/TutorialStage.h"

class UIRepeatButton;

class TutorialControlStage : public TutorialStage {
    SKY_COMPONENT(TutorialControlStage, TutorialStage)

public:
    void Init() override;

private:
    void OnSteerPressed(UIRepeatButton* button);
    void Unhear();
};
