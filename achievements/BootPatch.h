// The list of save-data patches, applied in order when the first scene starts (its object's
// creation), so the menus read repaired progress.
#pragma once

#include "achievements/Patch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class BootPatch : public engine::Behaviour {
    SKY_COMPONENT(BootPatch, engine::Behaviour)

public:
    std::vector<engine::Ref<Patch>> patches;

    void Apply();

    void Awake() override { Apply(); }
};
