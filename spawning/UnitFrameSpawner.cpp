/*
 * Sends units during a timed window, then waits for the survivors to go before finishing.
 */
#include "spawning/UnitFrameSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UnitFrameSpawner) {
    SKY_FIELD(lifeTime);
    r.Validator([](const UnitFrameSpawner& s, std::vector<std::string>& problems) {
        if (!(s.lifeTime >= 0)) problems.push_back("lifeTime: must not be negative");
    });
}

void UnitFrameSpawner::FixedUpdate() {
    if (deactivate) return;
    const float step = engine::Time::deltaTime();
    if (lifeTimer_ < lifeTime) {
        lifeTimer_ += step;
        // A full field stops only the spawn timer; the window keeps running out.
        if (unitLimit < maxUnitLimit) {
            timer += step;
            // With spawnDelay 1 and steps of 0.25 the fifth step reaches 1.25 and sends.
            if (timer > spawnDelay) {
                timer = 0;
                SpawnStep();
            }
        }
        return;
    }
    if (unitLimit <= 0) {
        deactivate = true;
        Finish();
    }
}
