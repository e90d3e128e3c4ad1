#pragma once
// ".mesh" files: a mesh as JSON. The loader registers itself with Resources.
//
//   Meshes/Gem.mesh
//   { "vertices": [[0, 0, 0], ...], "uv": [[0, 0], ...], "colors": [[1, 0, 0, 1], ...],
//     "triangles": [0, 1, 2, ...] }

#include "engine/render/Mesh.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The mesh a file's JSON describes, or null with `error` naming the field at fault.
std::shared_ptr<Mesh> MeshFromJson(const nlohmann::json& j, std::string& error);

} // namespace engine
