// The mission scene's collector of frags: every enemy the player destroyed that pays a bonus is
// announced here with its kind and points. The player adds the points to the score; the frag
// achievements count the kinds. Lives here, beside the player that listens to it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class FragsController : public engine::Behaviour {
    SKY_COMPONENT(FragsController, engine::Behaviour)

public:
    enum class FragType {
        Airplane = 0,
        Airship = 1,
        Soldier = 2,
        Tank = 3,
        Structure = 4,
        Other = 5
    };

    engine::Event<FragType, int> onAddedFragBonus;
    // The owner id whose hits count as the player's; the player sets it before its first frame.
    int id = 0;

    // The scene's controller: the first of the scene, looked up on first use and kept while it
    // exists; none when the scene has none.
    static FragsController* controller();
    static FragsController* Find() { return controller(); }

    void AddFragBonus(FragType type, int points) { onAddedFragBonus.Raise(type, points); }

private:
    static engine::Ref<FragsController> cached;
};

namespace engine {
template <>
struct EnumNames<FragsController::FragType> {
    static const std::vector<std::pair<const char*, int>>& Get();
};
} // namespace engine
