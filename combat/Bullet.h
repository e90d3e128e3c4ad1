// A machine-gun bullet: flies straight along its (slightly scattered) forward and hits the first
// thing not of its own side. It ends quietly past its range, or with its effect on contact.
#pragma once

#include "combat/Mount.h"
#include "world/Effect.h"

class Bullet : public Mount {
    SKY_COMPONENT(Bullet, Mount)

public:
    engine::Ref<Effect> collisionEffect; // optional, shown where it ends on contact
    engine::Ref<Trail> trailPrefab;      // optional: what it trails while it flies
    // Largest random vertical deviation added to the direction before renormalising.
    float scatter = 0.1f;
    float distance = 0; // flown so far

    void Moving(float deltaTime) override;
    void OnEnable() override;

protected:
    void OnContact(engine::Collider& other) override;

private:
    void End();
};
