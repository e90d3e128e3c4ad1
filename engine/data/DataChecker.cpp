#include "engine/data/DataChecker.h"

#include "engine/core/Runtime.h"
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
            std::error_code missing; // a name longer than a file name is missing, not a throw
            if (std::string problem = SceneLoader::SceneNameProblem(build[i]); !problem.empty())
                errors.push_back({"build.json", where, problem + ": \"" + build[i] + "\""});
            else if (!std::filesystem::is_regular_file(SceneLoader::ScenePath(root, build[i]),
                                                       missing))
                errors.push_back(
                    {"build.json", where, "no scene file scenes/" + build[i] + ".json"});
        }

        // Scenes, in a stable order.
        std::vector<std::filesystem::path> scenes;
        std::error_code ec;
        if (std::filesystem::is_directory(root / "scenes", ec))
            for (auto& e : std::filesystem::directory_iterator(root / "scenes"))
                if (e.path().extension() == ".json") scenes.push_back(e.path());
        std::sort(scenes.begin(), scenes.end());
        for (auto& file : scenes) {
            std::string name = file.stem().string();
            std::string display = "scenes/" + file.filename().string();
            if (!inBuild.count(name))
                errors.push_back({display, "", "scene \"" + name + "\" is not in build.json"});
            SceneLoader loader(rt, true);
            loader.LoadScene(file, display);
            loader.Validate();
            errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
        }

        // Every template file under resources/.
        std::vector<std::filesystem::path> templates;
        if (std::filesystem::is_directory(root / "resources", ec))
            for (auto& e : std::filesystem::recursive_directory_iterator(root / "resources"))
                if (e.is_regular_file() && e.path().extension() == ".json")
                    templates.push_back(e.path());
        std::sort(templates.begin(), templates.end());
        for (auto& file : templates) {
            std::string rel = std::filesystem::relative(file, root).generic_string();
            SceneLoader loader(rt, true);
            loader.LoadTemplate(file, rel);
            loader.Validate();
            errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
        }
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
