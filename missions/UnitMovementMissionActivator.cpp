#include "missions/UnitMovementMissionActivator.h"

SKY_REFLECT(UnitMovementMissionActivator) {
    r.Field("movement", &UnitMovementMissionActivator::movement);
    r.Validator([](const UnitMovementMissionActivator& a, std::vector<std::string>& problems) {
        if (!a.movement.get()) problems.push_back("movement: the movement to start");
    });
}

void UnitMovementMissionActivator::MissionStarted() {
    if (Movement* m = movement.get()) m->setEnabled(true);
}
