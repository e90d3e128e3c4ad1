/*
 * Ends an exhausted spawner at the stop itself or after a later loss, once unitsAlive is down to
 * zero.
 */
#include "spawning/MissionUnitSpawner.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MissionUnitSpawner) {
    r.Abstract();
}

void MissionUnitSpawner::Exhaust() {
    if (exhausted_) return;
    exhausted_ = true;
    setEnabled(false);
    CheckExhausted();
}

void MissionUnitSpawner::CheckExhausted() {
    // The finished_ test keeps repeated checks from raising onFinished again.
    if (exhausted_ && !finished_ && unitsAlive() <= 0) Finish();
}
