// The scoring rule of a mission: turns a won mission into its result (a status, which is also
// the medals, and the score lines of the statistics screen). The statistics screen asks once,
// for a won mission only. The base gives an empty result (status Close), which never raises a
// stored status.
#pragma once

#include "engine/core/Behaviour.h"
#include "missions/MissionData.h"

class MissionResult : public engine::Behaviour {
    SKY_COMPONENT(MissionResult, engine::Behaviour)

public:
    struct Result {
        MissionData::Status status = MissionData::Status::Close;
        int playerScore = 0;
        int allyLosses = 0;    // points taken off for losses on the player's side
        int totalScore = 0;    // playerScore - allyLosses, at least 0
        int requiredScore = 0; // total needed for the next status; 0 at the best one
    };

    virtual Result GetResult() { return {}; }
};
