/*
 * Turns the player's score into a mission result. GetResult reads the current score, ResultFor
 * takes off the ally losses and walks the thresholds, and allyLosses goes through the elements
 * afresh on each call, so the result holds for the moment it is asked for. The walk needs
 * thresholds in rising order, which the validator checks.
 */
#include "missions/ScoreMissionResult.h"

#include "combat/Target.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"
#include "spawning/MissionUnitSpawner.h"

#include <algorithm>

SKY_REFLECT(ScoreMissionResult) {
    SKY_FIELD(pointsToStatus);
    SKY_FIELD(elements);
    r.Validator([](const ScoreMissionResult& s, std::vector<std::string>& problems) {
        const auto& t = s.pointsToStatus;
        if (t.size() > 2)
            problems.push_back("pointsToStatus: at most two thresholds (Great, Awesome); more "
                               "would rank past Awesome");
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] <= 0)
                problems.push_back("pointsToStatus/" + std::to_string(i) +
                                   ": must be above 0, or the medal is given for nothing");
            if (i > 0 && t[i] <= t[i - 1])
                problems.push_back("pointsToStatus/" + std::to_string(i) +
                                   ": must be above the one before, or a medal is skipped");
        }
    });
}

int ScoreMissionResult::allyLosses() const {
    int losses = 0;
    for (const Element& e : elements) {
        const AObject* o = e.element.get();
        // An empty reference matches neither cast, so it costs its full points.
        if (const auto* target = dynamic_cast<const Target*>(o))
            losses += target->isAlive() ? 0 : e.points;
        else if (const auto* spawner = dynamic_cast<const MissionUnitSpawner*>(o))
            losses += spawner->unitsLost() * e.points;
        else
            losses += e.points;
    }
    return losses;
}

MissionResult::Result ScoreMissionResult::ResultFor(int playerScore) const {
    Result r;
    r.playerScore = playerScore;
    r.allyLosses = allyLosses();
    // Losses above the score give a total of 0, not a negative one.
    r.totalScore = std::max(0, playerScore - r.allyLosses);
    int passed = 0;
    for (int threshold : pointsToStatus) {
        // Stops at the first threshold not reached. With 100 and 200, a total of 150 passes one,
        // so the status is one above Good and requiredScore is 200; a total of exactly 200 passes
        // both.
        if (r.totalScore < threshold) {
            r.requiredScore = threshold;
            break;
        }
        ++passed;
    }
    const int awesome = static_cast<int>(MissionData::Status::Awesome);
    const int status = std::min(static_cast<int>(MissionData::Status::Good) + passed, awesome);
    r.status = static_cast<MissionData::Status>(status);
    if (status == awesome) r.requiredScore = 0; // nothing better to reach
    return r;
}

MissionResult::Result ScoreMissionResult::GetResult() {
    const Player* player = Player::Find();
    return ResultFor(player ? player->score() : 0);
}
