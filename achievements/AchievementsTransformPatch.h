// Moves achievement progress from old ids to new ones, where the old one is better: for each
// pair in order, an old value above the new one's (or above 0 when the new id has none) is
// copied. The old key stays; a later pair may overwrite an earlier one's target.
#pragma once

#include "achievements/Patch.h"
#include "engine/core/Reflection.h"

#include <string>
#include <vector>

class AchievementsTransformPatch : public Patch {
    SKY_COMPONENT(AchievementsTransformPatch, Patch)

public:
    struct AchievementTransform {
        std::string oldName;
        std::string newName;
        static void Reflect(engine::StructReflector<AchievementTransform>& r);
    };

    std::vector<AchievementTransform> achievements;

    AchievementsTransformPatch() { key = "AchievementsPatch"; }

    void Apply() override;
};
