// A result with a list of described tasks. Nothing evaluates the tasks (each reads as
// complete); the result itself is the base's empty one.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "missions/MissionResult.h"

#include <string>
#include <vector>

class UniversalMissionResult : public MissionResult {
    SKY_COMPONENT(UniversalMissionResult, MissionResult)

public:
    enum class Type {
        Defend = 0,
        BonusesUsed = 1,
        UnitsDestroyed = 2,
        WarehouseItemsSpawned = 3,
        UnitsLost = 4,
        Destroy = 5,
        TimePassed = 6,
        BarrelsDestroyed = 7,
    };
    struct Task {
        std::string text;
        Type type = Type::Defend;
        engine::Ref<engine::GameObject> element;
        int param = 0;

        bool isComplete() const { return true; }

        static void Reflect(engine::StructReflector<Task>& r) {
            SKY_FIELD(text);
            SKY_FIELD(type);
            SKY_FIELD(element);
            SKY_FIELD(param);
        }
    };

    std::vector<Task> tasks;
};

namespace engine {
template <>
struct EnumNames<UniversalMissionResult::Type> {
    static const std::vector<std::pair<const char*, int>>& Get();
};
} // namespace engine
