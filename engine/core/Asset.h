// Engine core: the base of shared assets (meshes, materials, textures, sound clips, fonts).
// Assets are shared, never copied with the objects that use them.
#pragma once

#include <string>

namespace engine {

struct Asset {
    std::string path; // the resource path it was loaded from, empty when made at run time
    virtual ~Asset() = default;
};

} // namespace engine
