/*
 * Turns unit events into clip calls and skips a clip that is not set. Move and Stop share
 * moveClip; the fire and explode clips are only started here, never stopped.
 */
#include "combat/UnitView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitView) {
    SKY_FIELD(fireClip);
    SKY_FIELD(explodeClip);
    SKY_FIELD(moveClip);
}

void UnitView::Fire() {
    if (UnitAnimationClip* clip = fireClip.get()) clip->Play();
}

void UnitView::Explode() {
    if (UnitAnimationClip* clip = explodeClip.get()) clip->Play();
}

void UnitView::Move() {
    if (UnitAnimationClip* clip = moveClip.get()) clip->Play();
}

void UnitView::Stop() {
    if (UnitAnimationClip* clip = moveClip.get()) clip->Stop();
}
