#pragma once
// Render and sound assets by resource path: ".png" textures, ".wav" clips, ".material" and
// ".mesh" JSON files. The loaders register themselves with Resources at start-up.
//
//   Materials/Film.material
//   { "shader": "Overlay", "blend": "Transparent", "cull": "Off", "color": [1, 1, 1, 0.6],
//     "mainTexture": "Textures/Film", "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1],
//     "textures": [ { "name": "_LineTex", "texture": "Textures/Line", "scale": [1, 4] } ] }
//
//   Meshes/Gem.mesh
//   { "vertices": [[0, 0, 0], ...], "uv": [[0, 0], ...], "colors": [[1, 0, 0, 1], ...],
//     "triangles": [0, 1, 2, ...] }

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Parsers of the two JSON formats; `error` names the field at fault. Texture paths in a
// material are loaded through Resources.
std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, std::string& error);
std::shared_ptr<Mesh> MeshFromJson(const nlohmann::json& j, std::string& error);

} // namespace engine
