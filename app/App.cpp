#include "app/App.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataChecker.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

#include <chrono>
#include <cstdio>

using namespace engine;

namespace {

int CheckData(const std::filesystem::path& root) {
    std::vector<DataError> errors = DataChecker::Check(root, {SKYREEL_GEN_DIR});
    for (auto& e : errors)
        std::printf("%s\n", e.Format().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu data error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
        return 1;
    }
    std::fprintf(stderr, "data OK: %s\n", root.string().c_str());
    return 0;
}

// The frame time of runs with a fixed frame time: 1 / the target frame rate, 60 when unset.
double FixedFrameTime() {
    int n = Application::targetFrameRate();
    return 1.0 / (n > 0 ? n : 60);
}

} // namespace

int RunApp(const Options& options) {
    const std::filesystem::path dataRoot = options.dataDir.empty()
                                               ? std::filesystem::path(SKYREEL_DATA_DIR)
                                               : std::filesystem::path(options.dataDir);
    if (options.checkData) return CheckData(dataRoot);

    if (!options.headless) {
        // The windowed backend arrives with the platform layer; until then say how to run.
        std::fprintf(stderr, "skyreel: no display backend in this build; run with --headless "
                             "(or under xvfb-run once the window backend exists)\n");
        return 1;
    }

    Application::SetHeadless(true);
    Resources::SetRoots({dataRoot, SKYREEL_GEN_DIR});
    SetStore(SqliteStore::Open(options.saveDir.empty() ? DefaultSaveFolder()
                                                       : std::filesystem::path(options.saveDir)));
    Random::Seed(options.seed);
    RunReport::Clear();

    const auto wallStart = std::chrono::steady_clock::now();
    long frames = 0;
    std::string firstScene;
    {
        Runtime rt;
        SceneLoader::Install(rt, dataRoot);
        if (rt.buildList.empty()) {
            std::fprintf(stderr, "skyreel: %s has no scenes (build.json)\n",
                         dataRoot.string().c_str());
            return 1;
        }
        firstScene = options.scene.empty() ? rt.buildList.front() : options.scene;
        if (!std::filesystem::exists(SceneLoader::ScenePath(dataRoot, firstScene))) {
            std::fprintf(stderr, "skyreel: no scene \"%s\" in %s\n", firstScene.c_str(),
                         dataRoot.string().c_str());
            return 1;
        }
        rt.LoadFirstScene(firstScene);

        // Headless: a virtual clock advanced by the fixed frame time, so a run repeats exactly.
        double realNow = 0;
        while (!options.frames || frames < *options.frames) {
            rt.Frame(realNow);
            ++frames;
            if (Application::quitRequested()) break;
            realNow += FixedFrameTime();
        }

        if (options.report) {
            nlohmann::json report = RunReport::fields();
            report["scene"] = rt.activeScene().name;
            report["frames"] = frames;
            report["time"] = Time::time();
            report["realtime"] = Time::realtimeSinceStartup();
            report["wallclock"] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            std::printf("%s\n", report.dump().c_str());
        }
    }
    SetStore(nullptr);
    return 0;
}
