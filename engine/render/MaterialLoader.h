#pragma once
// ".material" files: a material as JSON. The loader registers itself with Resources.
//
//   Materials/Film.material
//   { "shader": "Overlay", "blend": "Transparent", "cull": "Off", "color": [1, 1, 1, 0.6],
//     "mainTexture": "Textures/Film", "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1],
//     "textures": [ { "name": "_LineTex", "texture": "Textures/Line", "scale": [1, 4] } ] }

#include "engine/render/Material.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The material a file's JSON describes, or null with `error` naming the field at fault. Texture
// paths are loaded through Resources.
std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, std::string& error);

} // namespace engine
