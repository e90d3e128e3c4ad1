// Engine data: resources loaded by path. A path has no extension, "/" separators and is
// case-sensitive; it is looked up under "<root>/resources/" for each content root in order (the
// data folder, then the build's generated assets). Templates are JSON objects (inert trees in the
// runtime's template store); other assets come from loaders registered by file extension.
// A path that is absolute or climbs out with ".." is refused: content stays inside its folder.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct DataError {
    std::string file;    // relative to the content root, e.g. "scenes/Boot.json"
    std::string pointer; // JSON pointer, "" for the whole file
    std::string message;
    std::string Format() const {
        return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message;
    }
};

class Resources {
public:
    // Content roots, searched in order. Set by the application at start-up.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();

    // The template's root object (inert), or null. The same object every time.
    static GameObject* Load(const std::string& path);
    // The first component on the template's root that is a T, or null.
    template <class T>
    static T* Load(const std::string& path) {
        GameObject* o = Load(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // An asset (texture, sound clip, mesh...) by path; null when missing or of another kind.
    static std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type);
    template <class A>
    static std::shared_ptr<A> LoadAsset(const std::string& path) {
        return std::dynamic_pointer_cast<A>(LoadAsset(path, typeid(A)));
    }

    // Completes every asset this runtime has loaded whose load was left for later (Asset::Finish),
    // so what is wrong inside them is reported now: the data checker's way to see every pixel.
    static void FinishAssets();

    // Asset loaders by file extension (".png", ".wav"). The loader reads the file and returns the
    // asset or null with an error message. `type` is the kind the caller asked for.
    using AssetLoader = std::function<std::shared_ptr<Asset>(
        const std::filesystem::path& file, const std::string& path, std::type_index type,
        std::string& error)>;
    static void RegisterAssetLoader(const std::string& extension, AssetLoader loader);

    // Refuses absolute paths and "..": returns an error message, or "" when the path is fine.
    static std::string CheckPath(const std::string& path);
    // The file behind a resource path with one of the extensions, or empty. Only a regular file
    // inside its content root counts: one that is a link leaving the root or looping, a FIFO or
    // a device is reported as an error and not returned.
    static std::filesystem::path Locate(const std::string& path,
                                        const std::vector<std::string>& extensions);

    // Errors met while loading resources in this run (also printed to stderr once each).
    static const std::vector<DataError>& errors();
    static void ReportError(const DataError& e);
    static void ClearErrors();
    static void SetQuiet(bool quiet); // the data checker prints errors itself

private:
    friend class SceneLoader;
    struct Found {
        std::filesystem::path root, file; // both empty when nothing usable was found
    };
    static Found Find(const std::string& path, const std::vector<std::string>& extensions);
    // Load, for a template placed by the templates `chain` (their files, outermost first) at
    // object depth `depth` of the whole nesting.
    static GameObject* LoadNested(const std::string& path, const std::vector<std::string>& chain,
                                  int depth);
};

} // namespace engine
