#include "core/SpareCopies.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

#include <cstdio>

SKY_REFLECT(SpareCopies) {
    SKY_FIELD(elements);
    SKY_FIELD(count);
}

void SpareCopies::Start() {
    for (auto& element : elements) {
        const engine::GameObject* original = element.get();
        if (!original) continue; // an unresolved reference: the loader has reported it
        if (!original->isTemplate()) {
            // A scene object changes in play, and a spare would be a copy of it as it was at load.
            std::fprintf(stderr,
                         "SpareCopies on \"%s\": \"%s\" is no template; it gets no spares\n",
                         gameObject().name().c_str(), original->name().c_str());
            continue;
        }
        SceneResources::AddSpares(*original, count);
    }
}
