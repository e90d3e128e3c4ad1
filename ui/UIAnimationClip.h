// The play / stop / pause interface shared by the UI animations, so that views can drive them
// (the icon button view plays, stops and pauses its blink). The kinds write isPlaying.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UIAnimationClip : public engine::Behaviour {
    SKY_COMPONENT(UIAnimationClip, engine::Behaviour)

    bool isPlaying = false;

    virtual void Play() {}
    virtual void Stop() {}
    virtual void Pause(bool value) { (void)value; }
};
