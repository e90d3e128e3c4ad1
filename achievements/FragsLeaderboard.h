// A running total of frags, only ever increased. Nothing in the game adds to it yet, so it
// keeps whatever its key holds.
#pragma once

#include "achievements/Leaderboard.h"

class FragsLeaderboard : public Leaderboard {
    SKY_COMPONENT(FragsLeaderboard, Leaderboard)

public:
    static FragsLeaderboard* Find() {
        return static_cast<FragsLeaderboard*>(FindFirst(StaticType()));
    }

    // UpdateScore with the stored score + frags (so 0 reports the unchanged total). The total
    // stops at the largest integer instead of wrapping round to a negative score.
    void AddFrags(int frags);
};
