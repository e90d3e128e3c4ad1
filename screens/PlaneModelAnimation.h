// The base of the hangar models' animations: something that moves one plane model (`plane`)
// and says when it is done.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlaneModelAnimation : public engine::Behaviour {
    SKY_COMPONENT(PlaneModelAnimation, engine::Behaviour)

public:
    engine::Event<PlaneModelAnimation&> onFinished;
    engine::Ref<engine::Transform> plane;

    virtual bool isPlaying() const { return false; }
    // Starts moving `target`; nothing in the base.
    virtual void Play(engine::Transform* target) { (void)target; }
    // Raises onFinished.
    virtual void Finish();
};
