// Engine core: the base of shared assets (meshes, materials, textures, sound clips, fonts).
// Assets are shared, never copied with the objects that use them.
#pragma once

#include <string>

namespace engine {

struct Asset {
    std::string path; // the resource path it was loaded from, empty when made at run time
    virtual ~Asset() = default;
    // Completes a load that was left for later (a texture decodes its pixels at first use) and
    // reports what was wrong on the way; the data checker calls it for everything it loaded.
    virtual void Finish() const {}
};

} // namespace engine
