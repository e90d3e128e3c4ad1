// The best sum of the campaign's mission high scores. The statistics screen offers the new value
// after each victory; only a higher one is stored and reported.
#pragma once

#include "achievements/Leaderboard.h"

class HighscoresLeaderboard : public Leaderboard {
    SKY_COMPONENT(HighscoresLeaderboard, Leaderboard)

public:
    static HighscoresLeaderboard* Find() {
        return static_cast<HighscoresLeaderboard*>(FindFirst(StaticType()));
    }

    // UpdateScore with the value when the stored score is below it.
    void UpdateScoreIfNeed(int value);
};
