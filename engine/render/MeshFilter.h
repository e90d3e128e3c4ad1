#pragma once
// The mesh holder of an object: the mesh its MeshRenderer draws.

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
    SKY_COMPONENT(MeshFilter, Component)

    // The asset: an edit through it shows on every holder that uses it.
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m) {
        sharedMesh_ = std::move(m);
        own_ = false;
    }
    // A private copy made on first access (an empty mesh when there is none) and kept; the
    // holder then draws it.
    Mesh& mesh();

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool own_ = false;
};

} // namespace engine
