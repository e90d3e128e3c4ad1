/*
 * Reflects the task list and supplies the names of the task types.
 */
#include "missions/UniversalMissionResult.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UniversalMissionResult) {
    SKY_FIELD(tasks);
}

const std::vector<std::pair<const char*, int>>&
engine::EnumNames<UniversalMissionResult::Type>::Get() {
    // Each number must equal its enumerator's value, such as 5 for Destroy. Being static, the
    // table outlives the returned reference.
    static const std::vector<std::pair<const char*, int>> names = {
        {"Defend", 0},    {"BonusesUsed", 1}, {"UnitsDestroyed", 2}, {"WarehouseItemsSpawned", 3},
        {"UnitsLost", 4}, {"Destroy", 5},     {"TimePassed", 6},     {"BarrelsDestroyed", 7}};
    return names;
}
