/*
 * OnHit gathers what the player has earned from the target and OnDestroyed pays it out. The
 * killing hit counts only if its onHit comes before onDestroyed.
 */
#include "missions/FragBonus.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>

SKY_REFLECT(FragBonus) {
    SKY_FIELD(target).Required("the target this bonus pays for");
    SKY_FIELD(fragType);
    SKY_FIELD(points);
    SKY_FIELD(enableAssist);
    r.Validator([](const FragBonus& b, std::vector<std::string>& problems) {
        if (b.points < 0) problems.push_back("points: must not be negative");
    });
}

void FragBonus::Start() {
    fragsController_ = FragsController::controller();
    Target* t = target.get();
    if (!fragsController_.get() || !t) return;
    t->onHit.Subscribe(this, &FragBonus::OnHit);
    t->onDestroyed.Subscribe(this, &FragBonus::OnDestroyed);
}

void FragBonus::OnHit(Target& hit, const Damage& damage) {
    const FragsController* frags = fragsController_.get();
    if (!frags || damage.weapon != frags->id) return;
    if (enableAssist)
        assistPoints_ +=
            static_cast<int>(static_cast<float>(points) * hit.armor.GetDamageRate(damage));
    else
        assistPoints_ = points;
}

void FragBonus::OnDestroyed(Target&) {
    if (assistPoints_ <= 0) return;
    // Overlapping damage rates can add up to more than the full bonus, hence the cap.
    if (FragsController* frags = fragsController_.get())
        frags->AddFragBonus(fragType, std::min(points, assistPoints_));
    // Cleared so that the target's next life does not inherit these points.
    assistPoints_ = 0;
}
