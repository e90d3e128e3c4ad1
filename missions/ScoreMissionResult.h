// The result of every scored mission: the player's score less the penalties for losses on the
// player's side, and a status that rises from Good at each threshold of pointsToStatus that the
// total reaches. A won mission earns at least one medal; the status never passes Awesome, however
// many thresholds the data lists.
//
//   element of `elements`        penalty
//   none                         points
//   a Target                     0 while it is alive, else points
//   a MissionUnitSpawner         its unitsLost x points
//   anything else                points
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "missions/MissionResult.h"

#include <vector>

class ScoreMissionResult : public MissionResult {
    SKY_COMPONENT(ScoreMissionResult, MissionResult)

public:
    struct Element {
        engine::Ref<AObject> element;
        int points = 0;

        static void Reflect(engine::StructReflector<Element>& r) {
            SKY_FIELD(element);
            SKY_FIELD(points);
        }
    };

    // Totals at which the status rises from Good to Great and from Great to Awesome.
    std::vector<int> pointsToStatus{100, 200};
    std::vector<Element> elements;

    int allyLosses() const;
    // The result for a given player score (GetResult takes the player's).
    Result ResultFor(int playerScore) const;
    Result GetResult() override;
};
