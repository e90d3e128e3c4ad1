/*
 * Default commands that only raise the state event, ignoring the direction.
 */
#include "flight/Movement.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Movement) {}

void Movement::Move(engine::Vec3 direction) {
    (void)direction;
    ChangeState(State::Move);
}

void Movement::Stop() {
    ChangeState(State::Stop);
}
