#include "world/UnitExplosionAnimation.h"

#include "core/SceneResources.h"

SKY_REFLECT(UnitExplosionAnimation) {
    r.Abstract();
}

UnitExplosionAnimation* UnitExplosionAnimation::Instantiate(engine::Vec3 position,
                                                            engine::Quat rotation) {
    UnitExplosionAnimation* blast =
        SceneResources::Pop<UnitExplosionAnimation>(*this, position, rotation);
    if (blast) blast->gameObject().SetActive(true);
    return blast;
}

void UnitExplosionAnimation::Remove() {
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}
