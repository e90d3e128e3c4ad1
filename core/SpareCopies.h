// Spares for the scene's pool, made at load: copies of templates that the fight may need beyond
// what its queues hold, kept out of the scene until the pool runs empty (SceneResources). Unlike
// BufferingElements, whose copies join the scene and its queues at once, a spare never taken
// changes nothing a run reports: the copies counted, the hierarchy, the update order.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class SpareCopies : public engine::Behaviour {
    SKY_COMPONENT(SpareCopies, engine::Behaviour)

public:
    std::vector<engine::Ref<engine::GameObject>> elements; // templates
    int count = 1;                                         // spares of each

    void Start() override;
};
