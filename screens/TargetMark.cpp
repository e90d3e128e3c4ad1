/*
 * Joins the marks at Start and leaves them when the target reports its destruction.
 */
#include "screens/TargetMark.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TargetMark) {
    SKY_FIELD(target).Required("the target the mark points at");
}

void TargetMark::SetVisibility(bool visible) {
    if (!visible) RestOver(position());
}

void TargetMark::Start() {
    JoinAtStart();
    if (Target* t = target.get()) t->onDestroyed.Subscribe(this, &TargetMark::OnTargetDestroyed);
}

void TargetMark::OnTargetDestroyed(Target&) {
    // Without a controller there is no list to leave.
    if (markController.get()) Leave();
}
