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

// The same from a file's text. A plain file (the four lists of numbers, comments allowed) is read
// straight into the mesh without building a JSON tree; anything else, and any file the checks
// refuse, goes through ParseJson and MeshFromJson, so the result and every message are the same
// as theirs. `quick`, when given, tells whether the direct reader took the text.
std::shared_ptr<Mesh> MeshFromText(const std::string& text, std::string& error,
                                   bool* quick = nullptr);

} // namespace engine
