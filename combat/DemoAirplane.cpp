/*
 * Activation sets the timer through OnEnable, and fixed steps count it down to Remove, which
 * returns the plane to the pool.
 */
#include "combat/DemoAirplane.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

SKY_REFLECT(DemoAirplane) {
    SKY_FIELD(lifeTime);
}

DemoAirplane* DemoAirplane::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    DemoAirplane* plane = SceneResources::Pop<DemoAirplane>(*this, position, rotation);
    if (plane) plane->gameObject().SetActive(true);
    return plane;
}

void DemoAirplane::Remove() {
    // Deactivated before it is pooled, so the next SetActive(true) enables it afresh and restarts
    // the timer.
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void DemoAirplane::OnEnable() {
    timer = lifeTime;
}

void DemoAirplane::FixedUpdate() {
    timer -= engine::Time::fixedDeltaTime();
    if (timer <= 0) Remove();
}
