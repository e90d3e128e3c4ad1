// The player's best medal total (campaign and achievements). The statistics screen offers the new
// value after each victory; only a higher one is stored and reported.
#pragma once

#include "achievements/Leaderboard.h"

class MedalsLeaderboard : public Leaderboard {
    SKY_COMPONENT(MedalsLeaderboard, Leaderboard)

public:
    static MedalsLeaderboard* Find() {
        return static_cast<MedalsLeaderboard*>(FindFirst(StaticType()));
    }

    // UpdateScore with the value when the stored score is below it.
    void UpdateScoreIfNeed(int value);
};
