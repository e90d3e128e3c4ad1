// A pooled visual object placed where something happened: an explosion, a hit flash. Taken
// from the scene's pool on its template and given back by Remove.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class Effect : public AObject {
    SKY_COMPONENT(Effect, AObject)

public:
    // Called on a template: an instance from the pool at the pose, activated.
    Effect* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();
};
