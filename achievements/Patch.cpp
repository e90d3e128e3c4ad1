/*
 * The key's presence alone marks a patch as run; done() does not look at the value.
 */
#include "achievements/Patch.h"

#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"

SKY_REFLECT(Patch) {
    SKY_FIELD(key).Required("a patch records under its key that it has run");
    r.Abstract();
}

bool Patch::done() const {
    return engine::Store().HasKey(key);
}

void Patch::MarkDone() {
    engine::Store().SetInt(key, 1);
}
