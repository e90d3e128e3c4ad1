/*
 * Registers the button view base with reflection, adding no fields.
 */
#include "ui/UIButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIButtonView) {}
