// One of the player's best values, kept on the device under the leaderboard's id (an integer)
// and passed on to the social service through the achievements controller at every update.
// The kinds are found as the first object of their class; they live in the achievements
// controller, which is made on first use.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

class Leaderboard : public engine::Behaviour {
    SKY_COMPONENT(Leaderboard, engine::Behaviour)

public:
    engine::Event<Leaderboard&> onScoreUpdated;
    std::string id; // the service's id and the store key

    // The stored score, 0 when missing. Writing stores it and raises nothing.
    int score() const;
    void setScore(int value);
    // Stores the value and raises onScoreUpdated.
    void UpdateScore(int value);
    // Deletes the stored score.
    virtual void Reset();

protected:
    // The first leaderboard of that kind (or a kind derived from it) in the scenes; the
    // achievements controller that holds them is made first when there is none.
    static Leaderboard* FindFirst(const engine::TypeInfo& kind);
};
