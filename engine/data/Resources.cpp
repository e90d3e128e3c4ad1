/*
 * Finds templates and assets by resource path, loads them once per runtime and gathers the errors
 * met. Roots, loaders and errors are shared by the whole process, while what was loaded sits in a
 * ResourceCache service of the current Runtime. Load and LoadAsset look in that cache first, then
 * go through Find, which tries the content roots in order, and end by storing the outcome, a
 * failure included. Content roots and asset loaders therefore have to be in place before the first
 * load that needs them.
 */
#include "engine/data/Resources.h"

#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataFile.h"
#include "engine/data/SceneLoader.h"

#include <cstdio>
#include <map>
#include <set>

namespace engine {

namespace {

struct Globals {
    std::vector<std::filesystem::path> roots{SKYREEL_DATA_DIR, SKYREEL_GEN_DIR};
    // Sorted by extension, which sets the order LoadAsset tries them in: ".json" comes before
    // ".png".
    std::map<std::string, Resources::AssetLoader> loaders;
    std::vector<DataError> errors;
    std::set<std::string> printed;
    bool quiet = false;
};

// Built on the first call, so a loader registered from another file's static initializer finds it
// ready.
Globals& globals() {
    static Globals g;
    return g;
}

// What one runtime has loaded: templates live in its template store for the run.
class ResourceCache {
public:
    explicit ResourceCache(Runtime&) {}
    // Holds ids, not pointers: LoadNested resolves the id again on each request.
    std::map<std::string, ObjectId> templates;
    std::set<std::string> missingTemplates;
    // The kind is part of the key, so one path asked for as two kinds has two entries. A null
    // entry records a failed load.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> assets;
    std::set<std::string> loading; // guards against a template that includes itself
};

} // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    globals().roots = std::move(roots);
}

const std::vector<std::filesystem::path>& Resources::roots() {
    return globals().roots;
}

std::string Resources::CheckPath(const std::string& path) {
    if (path.empty()) return "empty resource path";
    // A colon in second place catches drive forms such as "C:/x".
    if (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'))
        return "resource path \"" + path + "\" is absolute; paths are relative to resources/";
    size_t start = 0;
    // Splits on both separators and compares whole parts: "a/../b" is refused, "a..b" passes.
    while (start <= path.size()) {
        size_t slash = path.find_first_of("/\\", start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return "resource path \"" + path + "\" leaves the resources folder";
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return "";
}

Resources::Found Resources::Find(const std::string& path,
                                 const std::vector<std::string>& extensions) {
    if (!CheckPath(path).empty()) return {};
    // Roots are the outer loop, so an earlier root wins with any of the extensions over a later
    // root.
    for (auto& root : globals().roots)
        for (auto& ext : extensions) {
            std::filesystem::path file = root / "resources" / (path + ext);
            std::error_code ec;
            // Something is there (a link counts, wherever it leads): it is the file, or an error.
            if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
            if (std::string why = DataFile::Resolve(root, file); !why.empty()) {
                ReportError({"resources/" + path + ext, "", why});
                return {};
            }
            return {root, file};
        }
    return {};
}

std::filesystem::path Resources::Locate(const std::string& path,
                                        const std::vector<std::string>& extensions) {
    return Find(path, extensions).file;
}

GameObject* Resources::Load(const std::string& path) {
    return LoadNested(path, {}, 0);
}

GameObject* Resources::LoadNested(const std::string& path, const std::vector<std::string>& chain,
                                  int depth) {
    Runtime& rt = Runtime::Current();
    ResourceCache& cache = rt.Service<ResourceCache>();
    if (auto it = cache.templates.find(path); it != cache.templates.end())
        return static_cast<GameObject*>(Object::Resolve(it->second));
    // A failure is remembered, so asking again gives null without a second report. Successes are
    // looked up first, so they win if a path is in both.
    if (cache.missingTemplates.count(path)) return nullptr;
    std::string bad = CheckPath(path);
    if (!bad.empty()) {
        ReportError({path, "", bad});
        cache.missingTemplates.insert(path);
        return nullptr;
    }
    const std::string display = "resources/" + path + ".json";
    // True when A places B and B places A: the inner request for A arrives while the outer one is
    // still in LoadTemplate.
    if (cache.loading.count(path)) {
        ReportError({display, "", "the template includes itself"});
        cache.missingTemplates.insert(path);
        return nullptr;
    }
    Found found = Find(path, {".json"});
    if (found.file.empty()) {
        cache.missingTemplates.insert(path);
        return nullptr;
    }
    cache.loading.insert(path);
    SceneLoader loader(rt, true, found.root);
    loader.chain_ = chain;
    loader.baseDepth_ = depth;
    GameObject* root = loader.LoadTemplate(found.file, display);
    cache.loading.erase(path);
    // Passed on even when a root came back, since a template with a bad field is still built and
    // cached.
    for (auto& e : loader.errors())
        ReportError(e);
    if (!root) {
        cache.missingTemplates.insert(path);
        return nullptr;
    }
    cache.templates[path] = root->id();
    return root;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path, std::type_index type) {
    Runtime& rt = Runtime::Current();
    ResourceCache& cache = rt.Service<ResourceCache>();
    auto key = std::make_pair(path, type);
    if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
    std::shared_ptr<Asset> asset;
    std::string bad = CheckPath(path);
    if (!bad.empty()) {
        ReportError({path, "", bad});
    } else {
        std::vector<std::string> exts;
        for (auto& [ext, loader] : globals().loaders)
            exts.push_back(ext);
        // Each extension in turn, so a kind that several loaders can make picks the first file.
        for (auto& ext : exts) {
            std::filesystem::path file = Locate(path, {ext});
            if (file.empty()) continue;
            std::string error;
            asset = globals().loaders[ext](file, path, type, error);
            if (asset) {
                asset->path = path;
                break;
            }
            // No asset and no message means that this loader has nothing to say, so the next
            // extension is tried silently.
            if (error.empty()) continue;
            // JSON asset readers start their message with the pointer: "/triangles/4: ...".
            std::string pointer;
            // With "/triangles/4: bad" the colon is at 12, so the pointer is the first 12
            // characters and the message starts at 14. The check above guarantees that error[0]
            // exists.
            if (size_t colon = error.find(": "); error[0] == '/' && colon != std::string::npos) {
                pointer = error.substr(0, colon);
                error = error.substr(colon + 2);
            }
            ReportError({"resources/" + path + ext, pointer == "/" ? "" : pointer, error});
        }
    }
    // Null is stored too, so a missing asset is searched for and reported once per path and kind.
    cache.assets[key] = asset;
    return asset;
}

void Resources::FinishAssets() {
    for (auto& [key, asset] : Runtime::Current().Service<ResourceCache>().assets)
        if (asset) asset->Finish();
}

void Resources::RegisterAssetLoader(const std::string& extension, AssetLoader loader) {
    globals().loaders[extension] = std::move(loader);
}

const std::vector<DataError>& Resources::errors() {
    return globals().errors;
}

void Resources::ReportError(const DataError& e) {
    Globals& g = globals();
    g.errors.push_back(e);
    std::string line = e.Format();
    // While quiet, the line is not entered in printed, so it can still be printed once quiet is
    // turned off. The errors list keeps repeats.
    if (!g.quiet && g.printed.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

void Resources::ClearErrors() {
    // Forgetting the printed lines as well lets the same error reach stderr again.
    globals().errors.clear();
    globals().printed.clear();
}

void Resources::SetQuiet(bool quiet) {
    globals().quiet = quiet;
}

} // namespace engine
