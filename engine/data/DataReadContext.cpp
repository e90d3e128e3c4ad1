/*
 * Loads the assets that a content file names, on behalf of that file's reader, and turns a failed
 * load into a problem at the pointer being read.
 */
#include "engine/data/DataReadContext.h"

#include "engine/data/Resources.h"

namespace engine {

std::shared_ptr<Asset> DataReadContext::LoadAsset(const std::string& path, std::type_index type) {
    std::string bad = Resources::CheckPath(path);
    if (!bad.empty()) {
        Error(bad);
        return nullptr;
    }
    // The count tells an error added by this load from older ones; an asset already cached as null
    // adds none and gets the general message.
    size_t before = Resources::errors().size();
    auto asset = Resources::LoadAsset(path, type);
    if (!asset) {
        if (Resources::errors().size() > before)
            Error(Resources::errors().back().Format());
        else
            Error("no asset \"" + path + "\" of the expected kind");
    }
    return asset;
}

std::string DataReadContext::FirstProblem() const {
    if (problems().empty()) return "";
    const Problem& p = problems().front();
    return (p.pointer.empty() ? "/" : p.pointer) + ": " + p.message;
}

} // namespace engine
