// Keeps pick-ups in the field while the mission runs: one from `bonuses` at random, `cooldown`
// seconds after the field has room for another (at most bonusMaxLimit out at once), and on
// demand from a wave trigger whatever the limit. Idle until the mission starts.
#pragma once

#include "combat/MissionListener.h"
#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/Bonus.h"
#include "spawning/SpawnArea.h"

#include <vector>

class BonusSpawner : public AObject, public MissionListener {
    SKY_COMPONENT(BonusSpawner, AObject)

public:
    engine::Event<BonusSpawner&, Bonus&> onBonusSpawned;
    engine::Ref<SpawnArea> spawnArea;
    std::vector<engine::Ref<Bonus>> bonuses; // templates
    bool autoSpawn = true;
    float cooldown = 10; // seconds
    int bonusMaxLimit = 1;
    bool deactivate = true;

    // Bonuses that have left the field, collected or not.
    int usedBonuses() const { return usedBonuses_; }
    void setUsedBonuses(int value) { usedBonuses_ = value; }
    int bonusLimit() const { return bonusLimit_; }
    bool isLimit() const { return bonusLimit_ >= bonusMaxLimit; }

    // One bonus now, at the area's place, whatever the limit; none without a place or template.
    Bonus* SpawnBonus();

    void MissionStarted() override { deactivate = false; }
    void MissionFinished() override { deactivate = true; }
    void FixedUpdate() override;

private:
    void OnBonusRemoved(Bonus& bonus);

    int bonusLimit_ = 0; // out now
    float timer = 0;
    int usedBonuses_ = 0;
};
