/*
 * Carries stored progress from old achievement ids to new ones, once: Apply returns early when
 * done() holds and calls MarkDone after the last pair, even if nothing was copied.
 */
#include "achievements/AchievementsTransformPatch.h"

#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"

void AchievementsTransformPatch::AchievementTransform::Reflect(
    engine::StructReflector<AchievementTransform>& r) {
    SKY_FIELD(oldName);
    SKY_FIELD(newName);
}

SKY_REFLECT(AchievementsTransformPatch) {
    SKY_FIELD(achievements);
}

void AchievementsTransformPatch::Apply() {
    if (done()) return;
    engine::KeyValueStore& store = engine::Store();
    for (const AchievementTransform& t : achievements) {
        if (t.oldName.empty() || t.newName.empty() || !store.HasKey(t.oldName)) continue;
        const float old = store.GetFloat(t.oldName, 0);
        // With 0.6 under the old id and 0.4 under the new, 0.6 is written; an old 1.5 is written
        // as 1. An old NaN fails either comparison and is skipped.
        const bool better = store.HasKey(t.newName) ? old > store.GetFloat(t.newName, 0) : old > 0;
        // Progress is a share: a bad old value is brought into 0..1 as every write of it is.
        if (better) store.SetFloat(t.newName, old < 1 ? old : 1);
    }
    MarkDone();
}
