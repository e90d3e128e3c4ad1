/*
 * Turns the player's medal count into the share of planes it can pay for, and completes when that
 * share reaches 1.
 */
#include "achievements/AirplanesAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneData.h"
#include "player/Player.h"

SKY_REFLECT(AirplanesAchievement) {
    SKY_FIELD(airplaneCount);
}

void AirplanesAchievement::OnFinished(Scenario&) {
    const AirplaneData* planes = AirplaneData::Find();
    // An empty list would make the share 0 / 0.
    if (!planes || planes->count() == 0) return;
    const int medals = Player::medalCount();
    int affordable = 0;
    for (const AirplaneData::AirplaneInfo& plane : planes->airplaneList)
        if (plane.price <= medals) ++affordable;
    const float share = static_cast<float>(affordable) / static_cast<float>(planes->count());
    // With 3 of 5 planes affordable the share is 0.6; an equal or lower share raises no event.
    if (progress() < share) UpdateProgress(share);
    if (completed()) Complete(Order::RecountFirst);
}
