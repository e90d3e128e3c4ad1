/*
 * Takes a pooled explosion through one use: activation sets off OnEnable, which spawns the
 * optional effect, and FixedUpdate then polls the emitter until Remove returns the object.
 */
#include "world/UnitExplosionAnimation.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitExplosionAnimation) {
    SKY_FIELD(emitter).Required("the explosion needs the GeometryEmitter of its pieces");
    SKY_FIELD(effect);
    SKY_FIELD(autoRemove);
}

UnitExplosionAnimation* UnitExplosionAnimation::Instantiate(engine::Vec3 position,
                                                            engine::Quat rotation) {
    UnitExplosionAnimation* blast =
        SceneResources::Pop<UnitExplosionAnimation>(*this, position, rotation);
    // Activated after the pose is handed to Pop, because OnEnable spawns the effect at the
    // object's current pose.
    if (blast) blast->gameObject().SetActive(true);
    return blast;
}

void UnitExplosionAnimation::Remove() {
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void UnitExplosionAnimation::OnEnable() {
    if (Effect* e = effect.get()) e->Instantiate(position(), rotation());
}

void UnitExplosionAnimation::FixedUpdate() {
    if (!autoRemove) return;
    GeometryEmitter* e = emitter.get();
    // A missing emitter counts as finished, so such an object goes back on its first step instead
    // of staying active.
    if (!e || !e->emit()) Remove();
}
