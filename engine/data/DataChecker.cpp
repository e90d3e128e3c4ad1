#include "engine/data/DataChecker.h"

#include "engine/core/Runtime.h"
#include "engine/data/DataFile.h"
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <set>

namespace engine {

std::vector<DataError> DataChecker::Check(const std::filesystem::path& root,
                                          const std::vector<std::filesystem::path>& extraRoots) {
    std::vector<DataError> errors;
    auto oldRoots = Resources::roots();
    std::vector<std::filesystem::path> roots{root};
    roots.insert(roots.end(), extraRoots.begin(), extraRoots.end());
    Resources::SetRoots(roots);
    Resources::ClearErrors();
    Resources::SetQuiet(true);

    {
        Runtime rt; // a scratch runtime: everything built here is inert and goes with it
        std::vector<std::string> build = SceneLoader::ReadBuildList(root, &errors);
        std::set<std::string> inBuild(build.begin(), build.end());
        for (size_t i = 0; i < build.size(); ++i) {
            const std::string where = "/scenes/" + std::to_string(i);
            std::error_code ec; // a name longer than a file name is missing, not a throw
            if (std::string problem = SceneLoader::SceneNameProblem(build[i]); !problem.empty())
                errors.push_back({"build.json", where, problem + ": \"" + build[i] + "\""});
            else if (!std::filesystem::exists(std::filesystem::symlink_status(
                         SceneLoader::ScenePath(root, build[i]), ec)))
                // (A scene file that is there but no regular file is reported by the listing.)
                errors.push_back(
                    {"build.json", where, "no scene file scenes/" + build[i] + ".json"});
        }

        // Scenes, then every template file under resources/, in a stable order. Only regular
        // files inside the data folder are read; anything else in their place is an error.
        for (const DataFile::Listed& scene : DataFile::List(root, "scenes", ".json", false)) {
            if (!scene.problem.empty()) {
                errors.push_back({scene.relative, "", scene.problem});
                continue;
            }
            std::string name = scene.file.stem().string();
            if (!inBuild.count(name))
                errors.push_back(
                    {scene.relative, "", "scene \"" + name + "\" is not in build.json"});
            SceneLoader loader(rt, true, root);
            loader.LoadScene(scene.file, scene.relative);
            loader.Validate();
            errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
        }
        for (const DataFile::Listed& file : DataFile::List(root, "resources", ".json", true)) {
            if (!file.problem.empty()) {
                errors.push_back({file.relative, "", file.problem});
                continue;
            }
            SceneLoader loader(rt, true, root);
            loader.LoadTemplate(file.file, file.relative);
            loader.Validate();
            errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
        }
        // Textures decode their pixels at first use in play; here every one is decoded now.
        Resources::FinishAssets();
    }

    // Problems met inside templates and assets loaded on the way (each once).
    std::set<std::string> seen;
    for (auto& e : errors)
        seen.insert(e.Format());
    for (auto& e : Resources::errors())
        if (seen.insert(e.Format()).second) errors.push_back(e);

    Resources::SetQuiet(false);
    Resources::ClearErrors();
    Resources::SetRoots(oldRoots);
    return errors;
}

} // namespace engine
