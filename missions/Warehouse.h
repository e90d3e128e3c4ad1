// Puts supply boxes out for a transport mission, one at a time, boxCount in all: the next one
// when the last was delivered or lost. Each delivery pays `points`, sounds the box and, while
// boxes remain, says "{0}/{1} boxes delivered." on the HUD. When the last box is done the
// warehouse reports once: success when at least one box of all was delivered.
//
// Boxes go to destinationPoints in turn (advancing only on deliveries), or to the warehouse
// itself when there are none. It tells the autopilot where to fly: to the box on the ground,
// then to its destination.
#pragma once

#include "combat/MissionListener.h"
#include "core/AObject.h"
#include "crews/AutoPilotGoal.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "missions/SupportBox.h"
#include "spawning/SpawnArea.h"

#include <string>
#include <vector>

class Warehouse : public AObject, public MissionListener, public AutoPilotGoal {
    SKY_COMPONENT(Warehouse, AObject)

public:
    engine::Event<Warehouse&, bool> onFinished; // (warehouse, success)
    engine::Event<Warehouse&, SupportBox&> onBoxDelivered;
    engine::Event<Warehouse&, SupportBox&> onBoxSpawned;
    engine::Ref<SpawnArea> spawnArea;
    engine::Ref<SupportBox> boxPrefab;
    std::string messageFormat = "{0}/{1} boxes delivered.";
    std::vector<engine::Ref<engine::Transform>> destinationPoints; // may be empty
    int boxCount = 1;
    int points = 100; // per delivered box

    int boxesSpawned() const { return boxesSpawned_; }
    void setBoxesSpawned(int value) { boxesSpawned_ = value; }
    int deliveredBoxCount() const { return deliveredBoxCount_; }
    void setDeliveredBoxCount(int value) { deliveredBoxCount_ = value; }
    // The box out now (on the ground or carried), or none.
    SupportBox* box() const { return box_.get(); }
    // The message shown after a delivery: the format with "{0}" and "{1}" filled.
    std::string Message(int delivered) const;

    void MissionStarted() override;
    void MissionFinished() override {}
    Goal CurrentGoal() const override;

private:
    void PutOutBox();
    void OnBoxDelivered(SupportBox& box);
    void OnBoxExploded(SupportBox& box);
    void Unhear(SupportBox& box);

    int boxesSpawned_ = 0;
    int deliveredBoxCount_ = 0;
    int destinationPointIndex = 0;
    engine::Ref<SupportBox> box_;
};
