// Engine data: the read context of a content file — the JSON pointer, the problems met, and
// assets named by resource path, loaded through Resources. The scene loader builds on it; the
// readers of JSON asset files use it as it is.
#pragma once

#include "engine/core/FieldCodecs.h"

#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class DataReadContext : public PointerReadContext {
public:
    // The asset, or null after an error that names the path (or what went wrong inside it).
    std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) override;
    // The first problem as "/pointer: message" ("" when there is none), for an asset loader.
    std::string FirstProblem() const;
};

} // namespace engine
