/*
 * Subscribes to the target's onHit in Start and sets the bar from the armor left.
 */
#include "combat/TargetStatus.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(TargetStatus) {
    SKY_FIELD(target);
    SKY_FIELD(progressBar);
}

void TargetStatus::Start() {
    if (Target* t = target.get()) t->onHit.Subscribe(this, &TargetStatus::OnHit);
}

void TargetStatus::OnHit(Target& hit, const Damage& damage) {
    (void)damage;
    ProgressBar* bar = progressBar.get();
    if (!bar) return;
    // StandardHit raises onHit after the armor has taken the damage, so this hit is included.
    float rate = hit.armorRate();
    if (rate > 0)
        bar->SetProgress(rate);
    else
        bar->gameObject().SetActive(false);
}
