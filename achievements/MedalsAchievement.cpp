/*
 * Turns each raised medal count into a share of the goal and completes once completed() holds. The
 * subscription runs from Awake until completion or destruction; an achievement already completed
 * at Awake never subscribes.
 */
#include "achievements/MedalsAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(MedalsAchievement) {
    SKY_FIELD(medalCount);
    r.Validator([](const MedalsAchievement& a, std::vector<std::string>& problems) {
        if (a.medalCount < 1 || a.medalCount > MedalsAchievement::MAX_MEDAL_COUNT)
            problems.push_back("medalCount: " + std::to_string(a.medalCount) + " is outside 1.." +
                               std::to_string(MedalsAchievement::MAX_MEDAL_COUNT) +
                               ", the medals there are to win");
    });
}

void MedalsAchievement::Awake() {
    Achievement::Awake();
    if (!completed())
        Player::onMedalCountUpdated.Subscribe(this, &MedalsAchievement::OnMedalCountUpdated);
}

void MedalsAchievement::OnDestroy() {
    Player::onMedalCountUpdated.Unsubscribe(this, &MedalsAchievement::OnMedalCountUpdated);
    Achievement::OnDestroy();
}

void MedalsAchievement::OnMedalCountUpdated(int count) {
    // A recount raised while this one completed (its own medal) may still reach it: once only.
    if (medalCount < 1 || completed()) return;
    const float share = static_cast<float>(count) / static_cast<float>(medalCount);
    // Progress only rises here: with a goal of 10, a count of 4 gives 0.4 and a later count of 3
    // changes nothing.
    if (progress() < share) UpdateProgress(share);
    if (!completed()) return;
    // Unsubscribed before Complete, because the medal it brings raises the count again.
    Player::onMedalCountUpdated.Unsubscribe(this, &MedalsAchievement::OnMedalCountUpdated);
    Complete(Order::PopUpFirst);
}
