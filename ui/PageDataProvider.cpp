/*
 * Registers the provider base with reflection, listing no fields of its own.
 */
#include "ui/PageDataProvider.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PageDataProvider) {}
