/*
 * Writes and raises the event for strictly higher values only.
 */
#include "achievements/MedalsLeaderboard.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MedalsLeaderboard) {}

void MedalsLeaderboard::UpdateScoreIfNeed(int value) {
    if (score() < value) UpdateScore(value);
}
