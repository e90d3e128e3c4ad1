/*
 * Supplies the reflection entry for ProbeListener, with no fields listed.
 */
#include "UITestScene.h"

#include "engine/core/FieldCodecs.h"

namespace uitest {
SKY_REFLECT(ProbeListener) {}
} // namespace uitest
