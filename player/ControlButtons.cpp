/*
 * Finds the scene's button set by type, searching afresh on each call.
 */
#include "player/ControlButtons.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

SKY_REFLECT(ControlButtons) {}

ControlButtons* ControlButtons::Find() {
    return engine::FindObjectOfType<ControlButtons>();
}
