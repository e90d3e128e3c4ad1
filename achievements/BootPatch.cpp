/*
 * Applies the listed patches in order, passing over references that resolve to nothing.
 */
#include "achievements/BootPatch.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(BootPatch) {
    SKY_FIELD(patches);
}

void BootPatch::Apply() {
    for (const auto& ref : patches)
        if (Patch* p = ref.get()) p->Apply();
}
