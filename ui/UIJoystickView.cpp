/*
 * Registers the abstract joystick view, which adds no reflected fields.
 */
#include "ui/UIJoystickView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIJoystickView) {}
