/*
 * Two paths lead to SpawnBonus: the timer in FixedUpdate, which respects the limit, and direct
 * calls, which do not. A bonus made is counted until its onRemoved event, and isLimit compares
 * that count.
 */
#include "spawning/BonusSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

SKY_REFLECT(BonusSpawner) {
    SKY_FIELD(spawnArea).Required("where the bonuses appear");
    SKY_FIELD(bonuses).Required("the bonus templates it picks from");
    SKY_FIELD(autoSpawn);
    SKY_FIELD(cooldown);
    SKY_FIELD(bonusMaxLimit);
    SKY_FIELD(deactivate);
    r.Validator([](const BonusSpawner& s, std::vector<std::string>& problems) {
        if (!(s.cooldown >= 0)) problems.push_back("cooldown: must not be negative");
    });
}

Bonus* BonusSpawner::SpawnBonus() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at || bonuses.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(bonuses.size()));
    Bonus* original = bonuses[static_cast<size_t>(pick)].get();
    Bonus* bonus = original ? original->Instantiate(at->position(), at->rotation()) : nullptr;
    if (!bonus) return nullptr;
    bonus->onRemoved.Subscribe(this, &BonusSpawner::OnBonusRemoved);
    ++bonusLimit_;
    // Raised last, so listeners see a count that includes this bonus, and one they remove at once
    // is still counted off.
    onBonusSpawned.Raise(*this, *bonus);
    return bonus;
}

void BonusSpawner::FixedUpdate() {
    // Direct calls can push the count past the limit: with 2 out and a limit of 1, both must go
    // before the timer runs again.
    if (!autoSpawn || deactivate || isLimit()) return;
    timer += engine::Time::deltaTime();
    if (timer > cooldown) {
        timer = 0;
        SpawnBonus();
    }
}

void BonusSpawner::OnBonusRemoved(Bonus& bonus) {
    bonus.onRemoved.Unsubscribe(this, &BonusSpawner::OnBonusRemoved);
    ++usedBonuses_;
    --bonusLimit_;
}
