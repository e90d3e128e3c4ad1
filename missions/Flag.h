// A defended flag: a target that is "destroyed" when an enemy it cares about comes within
// `radius` of it. Every 5th physics step (the first included) it looks through its side's
// enemies; the first whose armor class is in unitMask (bit n = armor type n; the default 7 is
// every class but aircraft) and who is close enough takes it: the flag shows its captured
// look and raises onDestroyed. It stays and keeps looking, so an enemy that stays near raises
// it again; objectives use the first.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

class Flag : public Target {
    SKY_COMPONENT(Flag, Target)

public:
    float radius = 0;
    engine::Ref<engine::Renderer> flagRenderer;           // optional
    std::shared_ptr<engine::Material> defeatFlagMaterial; // the captured look, optional
    int unitMask = 7;

    bool captured() const { return captured_; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<Fraction> fraction_;
    bool captured_ = false;
};
