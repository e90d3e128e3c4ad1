/*
 * Runs a box delivery mission as a chain of events. MissionStarted puts out the first box, and
 * PutOutBox subscribes to that box's two endings. Each ending drops the subscriptions through
 * Unhear, then either puts out the next box or raises onFinished. Boxes put out and boxes
 * delivered are counted apart: the first decides when to stop, the second whether a final loss
 * still succeeds.
 */
#include "missions/Warehouse.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"
#include "sound/SoundManager.h"
#include "text/GameMessenger.h"

SKY_REFLECT(Warehouse) {
    SKY_FIELD(spawnArea).Required("where the boxes are put out");
    SKY_FIELD(boxPrefab).Required("the box template");
    SKY_FIELD(messageFormat);
    SKY_FIELD(destinationPoints);
    SKY_FIELD(boxCount);
    SKY_FIELD(points);
    r.Validator([](const Warehouse& w, std::vector<std::string>& problems) {
        if (w.boxCount < 1)
            problems.push_back("boxCount: needs at least one box, or the warehouse never reports "
                               "and its mission never ends");
    });
}

// Replaces the first occurrence of each mark: with boxCount 3, Message(1) gives "1/3 boxes
// delivered." A format lacking a mark is left without that number.
std::string Warehouse::Message(int delivered) const {
    std::string text = messageFormat;
    for (auto [key, value] : {std::pair{"{0}", delivered}, std::pair{"{1}", boxCount}}) {
        const size_t at = text.find(key);
        if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    }
    return text;
}

void Warehouse::MissionStarted() {
    if (boxCount < 1) {
        onFinished.Raise(*this, false); // nothing to carry: over before it began
        return;
    }
    if (deliveredBoxCount_ < boxCount) PutOutBox();
}

void Warehouse::PutOutBox() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    SupportBox* original = boxPrefab.get();
    SupportBox* box =
        at && original ? original->Instantiate(at->position(), at->rotation()) : nullptr;
    if (!box) return;
    box->destinationPoint =
        destinationPoints.empty()
            ? &goTransform()
            : destinationPoints[static_cast<size_t>(destinationPointIndex)].get();
    box->onDelivered.Subscribe(this, &Warehouse::OnBoxDelivered);
    box->onExploded.Subscribe(this, &Warehouse::OnBoxExploded);
    box_ = box;
    // Counted before the event, so handlers already see this box in boxesSpawned() and box().
    ++boxesSpawned_;
    onBoxSpawned.Raise(*this, *box);
}

void Warehouse::Unhear(SupportBox& box) {
    box.onDelivered.Unsubscribe(this, &Warehouse::OnBoxDelivered);
    box.onExploded.Unsubscribe(this, &Warehouse::OnBoxExploded);
    // Another box may already be current; only the one that ended is cleared.
    if (box_.get() == &box) box_ = nullptr;
}

void Warehouse::OnBoxDelivered(SupportBox& box) {
    Unhear(box);
    // Handlers run before the count rises: on the first delivery they still read
    // deliveredBoxCount() as 0.
    onBoxDelivered.Raise(*this, box);
    ++deliveredBoxCount_;
    // With two points the index runs 0, 1, 0; the check also avoids a modulo by zero.
    if (!destinationPoints.empty())
        destinationPointIndex =
            (destinationPointIndex + 1) % static_cast<int>(destinationPoints.size());
    SoundManager::PlayBoxSound(true);
    if (Player* player = Player::Find()) player->AddPoints(points);
    if (boxesSpawned_ < boxCount) {
        PutOutBox();
        GameMessenger::Message(Message(deliveredBoxCount_), engine::Vec2{0, 120});
    } else {
        onFinished.Raise(*this, true);
    }
}

void Warehouse::OnBoxExploded(SupportBox& box) {
    Unhear(box);
    if (boxesSpawned_ < boxCount)
        PutOutBox();
    else
        onFinished.Raise(*this, deliveredBoxCount_ > 0);
}

AutoPilotGoal::Goal Warehouse::CurrentGoal() const {
    const SupportBox* b = box_.get();
    if (!b) return {};
    if (!b->airplane()) return {Kind::FlyTo, b->position(), b->radius};
    const engine::Transform* to = b->destinationPoint.get();
    return to ? Goal{Kind::FlyTo, to->position(), b->radius} : Goal{};
}
