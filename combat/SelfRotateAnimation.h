// A part that spins (a propeller, a windmill's sails, a pickup turning on the spot): every
// physics step it turns about its own axes by `rotate` degrees per second.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Math.h"

class SelfRotateAnimation : public UnitAnimationClip {
    SKY_COMPONENT(SelfRotateAnimation, UnitAnimationClip)

public:
    engine::Vec3 rotate{0};         // degrees per second about each own axis
    bool resetLocalRotation = true; // start each enabling from the identity

    void OnEnable() override;
    void FixedUpdate() override;
};
