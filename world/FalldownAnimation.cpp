#include "world/FalldownAnimation.h"

#include "core/SceneResources.h"

SKY_REFLECT(FalldownAnimation) {
    r.Abstract();
}

FalldownAnimation* FalldownAnimation::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    FalldownAnimation* wreck = SceneResources::Pop<FalldownAnimation>(*this, position, rotation);
    if (wreck) wreck->gameObject().SetActive(true);
    return wreck;
}

void FalldownAnimation::Remove() {
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}
