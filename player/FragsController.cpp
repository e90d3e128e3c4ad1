/*
 * Gives access to the scene's frag collector through a cached reference, and supplies the names of
 * the frag kinds.
 */
#include "player/FragsController.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

engine::Ref<FragsController> FragsController::cached;

SKY_REFLECT(FragsController) {
    SKY_FIELD(id);
}

const std::vector<std::pair<const char*, int>>&
engine::EnumNames<FragsController::FragType>::Get() {
    // The numbers must match the values of FragType, since the names are paired with them by hand.
    static const std::vector<std::pair<const char*, int>> names = {{"Airplane", 0},  {"Airship", 1},
                                                                   {"Soldier", 2},   {"Tank", 3},
                                                                   {"Structure", 4}, {"Other", 5}};
    return names;
}

FragsController* FragsController::controller() {
    if (FragsController* c = cached.get()) return c;
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    FragsController* found = rt ? rt->FindObjectOfType<FragsController>() : nullptr;
    // A failed search stores none, so the next call searches again.
    cached = found;
    return found;
}
