// Shows a target's remaining armor on a bar in the world; hides the bar for good on the hit
// that destroys the target.
#pragma once

#include "combat/ProgressBar.h"
#include "combat/Target.h"
#include "engine/core/Ref.h"

class TargetStatus : public engine::Behaviour {
    SKY_COMPONENT(TargetStatus, engine::Behaviour)

public:
    engine::Ref<Target> target;
    engine::Ref<ProgressBar> progressBar;

    void Start() override;

private:
    void OnHit(Target& hit, const Damage& damage);
};
