/*
 * At start, asks the scene pool for `count` copies of each listed template at this object's pose
 * and deactivates each one it gets. A count of 0 or below makes none.
 */
#include "core/BufferingElements.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(BufferingElements) {
    SKY_FIELD(elements);
    SKY_FIELD(count);
}

void BufferingElements::Start() {
    engine::Vec3 p = transform().position();
    engine::Quat q = transform().rotation();
    for (auto& element : elements) {
        engine::GameObject* original = element.get();
        if (!original) continue; // an unresolved reference: the loader has reported it
        for (int i = 0; i < count; ++i)
            if (engine::GameObject* copy = SceneResources::Buffer(*original, p, q))
                copy->SetActive(false);
    }
}
