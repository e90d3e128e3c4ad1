/*
 * Registers the type with no fields, so progressValue is not reflected.
 */
#include "ui/UIProgressBar.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIProgressBar) {}
