/*
 * Adds frags to the stored score in 64 bits, then caps the sum before narrowing it to int.
 */
#include "achievements/FragsLeaderboard.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <climits>

SKY_REFLECT(FragsLeaderboard) {}

void FragsLeaderboard::AddFrags(int frags) {
    // Negative frags count as 0, so the total cannot fall.
    const long long total = static_cast<long long>(score()) + std::max(frags, 0);
    UpdateScore(static_cast<int>(std::min<long long>(total, INT_MAX)));
}
