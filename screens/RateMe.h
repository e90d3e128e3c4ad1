// The rate prompt of the main menu: once the player has flown long enough (total play time
// above gameTime), the rate button blinks until the rate dialog is answered, either way; the
// answer is kept under "RateMe" and the prompt never blinks again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIAnimationClip.h"

#include <string>

class RateMe : public engine::Behaviour {
    SKY_COMPONENT(RateMe, engine::Behaviour)

public:
    static constexpr const char* KEY = "RateMe";

    std::string iTunesLink;
    std::string googlePlayLink; // the page Rate opens
    engine::Ref<UIAnimationClip> blinkAnimation;
    float gameTime = 600; // seconds of total play time before the prompt blinks

    // Blinks when not yet answered and the play time is above gameTime.
    void Init();
    // Stores the answer and stops the blinking.
    void Complete();
    // Opens the game's page; an empty address opens nothing.
    void Rate();
};
