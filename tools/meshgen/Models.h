// The game's models, each built from a small parametric description, in world units: nose or
// front toward +z, up +y, centred on x = 0 (the play plane; x is depth toward the side camera).
// Aircraft are centred on their body; ground units, turrets, structures and props stand on y = 0.
#pragma once

#include "tools/meshgen/MeshBuilder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace meshgen {

struct ModelEntry {
    std::string name;
    std::function<Model()> build;
};

// Every model, in a fixed order.
const std::vector<ModelEntry>& AllModels();

// Throws std::invalid_argument for a name not in AllModels().
Model BuildModel(const std::string& name);

// Writes <dir>/<name>.mesh, creating dir. Throws std::runtime_error when the file can't be
// written.
void WriteModel(const Model& model, const std::filesystem::path& dir, const std::string& name);

} // namespace meshgen
