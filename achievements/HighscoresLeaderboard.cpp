/*
 * Passes on strictly higher values, so an equal one raises no event.
 */
#include "achievements/HighscoresLeaderboard.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(HighscoresLeaderboard) {}

void HighscoresLeaderboard::UpdateScoreIfNeed(int value) {
    if (score() < value) UpdateScore(value);
}
