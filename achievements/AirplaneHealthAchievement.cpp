/*
 * Completes when a followed mission finishes with the plane's whole hit points equal to the wanted
 * number.
 */
#include "achievements/AirplaneHealthAchievement.h"

#include "combat/Target.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

#include <cmath>

SKY_REFLECT(AirplaneHealthAchievement) {
    SKY_FIELD(health);
    r.Validator([](const AirplaneHealthAchievement& a, std::vector<std::string>& problems) {
        if (a.health < 1) problems.push_back("health: must be at least 1 (a plane at 0 is down)");
    });
}

int AirplaneHealthAchievement::HitPointsLeft(const Target& plane) {
    // With a maximum of 45 and half the armor left, 22.5 becomes 22.
    return static_cast<int>(std::floor(plane.armor.health * plane.armorRate() + 1e-3f));
}

void AirplaneHealthAchievement::OnFinished(Scenario&) {
    const Player* player = Player::Find();
    const Target* plane = player ? player->plane.get() : nullptr;
    // The match is exact: with health at 1, ending on 2 points completes nothing.
    if (plane && HitPointsLeft(*plane) == health) Complete(Order::RecountFirst);
}
