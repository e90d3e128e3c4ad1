/*
 * Detaches the holder from its shared mesh before edits.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/FieldCodecs.h"

namespace engine {

SKY_REFLECT(MeshFilter) {
    SKY_FIELD(sharedMesh_);
}

Mesh& MeshFilter::mesh() {
    if (!own_) {
        sharedMesh_ = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
        // Later calls reuse this copy until setSharedMesh clears the flag.
        own_ = true;
    }
    return *sharedMesh_;
}

} // namespace engine
