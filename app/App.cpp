#include "app/App.h"

#include "engine/backends/Platform.h"
#include "engine/core/Application.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataChecker.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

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

} // namespace

int RunApp(const Options& options, FrameObserver* observer) {
    const std::filesystem::path dataRoot = options.dataDir.empty()
                                               ? std::filesystem::path(SKYREEL_DATA_DIR)
                                               : std::filesystem::path(options.dataDir);
    if (options.checkData) return CheckData(dataRoot);

    PlatformOptions po;
    po.offscreen = options.offscreen;
    po.sound = !options.headless;
    po.keepLastFrame = !options.screenshot.empty();
    std::unique_ptr<Platform> platform;
    if (options.headless) {
        platform = CreateHeadlessPlatform(po);
    } else {
        std::string error;
        // A desktop window needs an X or Wayland display. Without one, SDL would fall back to
        // the console's framebuffer, which is never what someone running the game meant.
        const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
                             std::getenv("SDL_VIDEODRIVER");
        if (display)
            platform = CreateSdlPlatform(po, &error);
        else
            error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        if (!platform) {
            std::fprintf(stderr,
                         "skyreel: no display (%s); run with --headless, or under xvfb-run for "
                         "a virtual screen\n",
                         error.c_str());
            return 1;
        }
    }

    Resources::SetRoots({dataRoot, SKYREEL_GEN_DIR});
    SetStore(SqliteStore::Open(options.saveDir.empty() ? DefaultSaveFolder()
                                                       : std::filesystem::path(options.saveDir)));
    Random::Seed(options.seed);
    RunReport::Clear();
    if (options.autoplay) RunReport::Set("autoplay", true);

    const auto wallStart = std::chrono::steady_clock::now();
    long frames = 0;
    int exitCode = 0;
    {
        Runtime rt;
        ConnectPlatform(rt, *platform);
        SceneLoader::Install(rt, dataRoot);
        if (rt.buildList.empty()) {
            std::fprintf(stderr, "skyreel: %s has no scenes (build.json)\n",
                         dataRoot.string().c_str());
            return 1;
        }
        const std::string first = options.scene.empty() ? rt.buildList.front() : options.scene;
        if (!std::filesystem::exists(SceneLoader::ScenePath(dataRoot, first))) {
            std::fprintf(stderr, "skyreel: no scene \"%s\" in %s\n", first.c_str(),
                         dataRoot.string().c_str());
            return 1;
        }
        rt.LoadFirstScene(first);

        while (!options.frames || frames < *options.frames) {
            if (observer) observer->BeforeFrame(rt, frames);
            if (!RunFrame(rt, *platform)) break;
            ++frames;
            if (observer && !observer->AfterFrame(rt, *platform, frames - 1)) break;
        }

        if (!options.screenshot.empty()) {
            std::string error;
            if (!platform->SaveScreenshot(options.screenshot, &error)) {
                std::fprintf(stderr, "skyreel: no screenshot: %s\n", error.c_str());
                exitCode = 1;
            }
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
    return exitCode;
}
