// A debris piece of a collapsing structure: a simple ballistic body that the structure's
// collapse throws once. It flies under gravity, tumbles while it flies, lies still where it
// reaches its ground height, and is hidden when its life time is over.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class StructureParticle : public AObject {
    SKY_COMPONENT(StructureParticle, AObject)

public:
    float mass = 1;
    float groundHeigth = 0; // world height at which the piece stops
    float lifeTime = 0;     // seconds it is shown
    float rotateAngle = 0;  // spin, degrees per second (divided by mass)
    engine::Vec3 gravity{0};
    engine::Vec3 impulse{0}; // current velocity; zero once it lies still
    engine::Vec3 rotateDirection{0};
    float timer = 0; // seconds since it was thrown; never reset, so a piece is thrown once

    void Init(engine::Vec3 force, float lifeTime, engine::Vec3 gravity, float rotateAngle);
    // One step of flight; false when the piece's life is over (it is then hidden).
    bool UpdateParticle(float deltaTime);
};
