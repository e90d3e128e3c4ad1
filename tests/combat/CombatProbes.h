// Small stand-ins shared by the combat tests: a target kind that keeps its wreck, and a bar
// that records what it was shown.
#pragma once

#include "combat/ProgressBar.h"
#include "combat/Target.h"

#include <vector>

// A target kind with the standard hit that, when its armor runs out, only raises onDestroyed
// and stays in the scene.
class ProbeTarget : public Target {
    SKY_COMPONENT(ProbeTarget, Target)
    int destroyed = 0;
    void Hit(const Damage& damage, engine::Vec3 point) override {
        if (StandardHit(damage, point)) Destroy();
    }
    void Destroy() override {
        ++destroyed;
        Target::Destroy();
    }
};

class ProbeBar : public ProgressBar {
    SKY_COMPONENT(ProbeBar, ProgressBar)
    std::vector<float> shown;
    void SetProgress(float progress) override { shown.push_back(progress); }
};
