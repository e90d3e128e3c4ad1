#include "world/Effect.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Effect) {}

Effect* Effect::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    Effect* effect = SceneResources::Pop<Effect>(*this, position, rotation);
    if (effect) effect->gameObject().SetActive(true);
    return effect;
}

void Effect::Remove() {
    // Given back twice, one object would sit twice in its queue and be handed to two users.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}
