#include "app/App.h"

#include "app/ContentFolders.h"
#include "core/Game.h"
#include "engine/backends/Platform.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataChecker.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStore.h"
#include "missions/CampaignData.h"
#include "missions/MissionLoader.h"
#include "missions/Scenario.h"
#include "ui/UIKeyBinding.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace engine;

namespace {

int CheckData(const ContentFolders& content) {
    const std::filesystem::path& root = content.data;
    std::vector<DataError> errors = DataChecker::Check(root, {content.generated});
    for (auto& e : errors)
        std::printf("%s\n", e.Format().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu data error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
        return 1;
    }
    // Names both folders, so a run can tell an installed copy from the build tree's.
    std::fprintf(stderr, "data OK: %s (generated art: %s)\n", root.string().c_str(),
                 content.generated.string().c_str());
    return 0;
}

// The scene to start from: the one asked for, else the build list's first. Prints why and
// returns "" when it is not a scene of the build list or its file is missing.
std::string FirstScene(const Options& options, const std::filesystem::path& dataRoot) {
    std::vector<DataError> errors;
    const std::vector<std::string> build = SceneLoader::ReadBuildList(dataRoot, &errors);
    if (build.empty()) {
        std::fprintf(stderr, "skyreel: %s has no scenes (build.json)%s%s\n",
                     dataRoot.string().c_str(), errors.empty() ? "" : ": ",
                     errors.empty() ? "" : errors.front().Format().c_str());
        return "";
    }
    const std::string name = !options.scene.empty() ? options.scene
                             : options.mission      ? std::string(Game::CAMPAIGN_SCENE)
                                                    : build.front();
    if (std::find(build.begin(), build.end(), name) == build.end()) {
        std::string known;
        for (const std::string& s : build)
            known += (known.empty() ? "" : ", ") + s;
        std::fprintf(stderr, "skyreel: no scene %s in the build list of %s (%s)\n",
                     QuoteArg(name).c_str(), dataRoot.string().c_str(), known.c_str());
        return "";
    }
    // The build list is data too: the name it gives must not lead out of scenes/.
    if (std::string problem = SceneLoader::SceneNameProblem(name); !problem.empty()) {
        std::fprintf(stderr, "skyreel: build.json names the scene %s: %s\n", QuoteArg(name).c_str(),
                     problem.c_str());
        return "";
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(SceneLoader::ScenePath(dataRoot, name), ec)) {
        std::fprintf(stderr, "skyreel: no scene file scenes/%s.json in %s\n", name.c_str(),
                     dataRoot.string().c_str());
        return "";
    }
    return name;
}

// --mission N: stores the number as the campaign screen would, once the campaign is known to
// have that record; prints why and returns false otherwise.
bool StoreMission(int mission) {
    const CampaignData* campaign = CampaignData::Find();
    if (!campaign) {
        std::fprintf(stderr, "skyreel: --mission %d: no campaign (resources/%s.json)\n", mission,
                     CampaignData::RESOURCE);
        return false;
    }
    if (!campaign->record(mission)) {
        std::fprintf(stderr, "skyreel: --mission %d: the campaign's missions are 0 to %d\n",
                     mission, static_cast<int>(campaign->missionData.size()) - 1);
        return false;
    }
    MissionLoader::setMission(mission);
    return true;
}

// --autoplay --mission N plays that one mission: the run ends after the frame in which its
// statistics are shown (the scenario's onFinished), so a script can play mission after mission
// without guessing how many frames each takes. The credits never finish: --frames ends them.
struct EndWithTheMission {
    explicit EndWithTheMission(bool on) : on(on) {
        if (on)
            Scenario::onLoaded.Subscribe(nullptr, KEY, [](Scenario& s) {
                s.onFinished.Subscribe(nullptr, KEY, [](Scenario&) { Application::Quit(); });
            });
    }
    ~EndWithTheMission() {
        if (on) Scenario::onLoaded.Unsubscribe(nullptr, KEY);
    }
    static constexpr uintptr_t KEY = 0x5e4d;
    bool on;
};

// The taps of --press due before `frame`: each key goes down before its frame and up two
// frames later, so the press and the release fall in frames of their own.
void InjectPresses(const Options& options, long frame) {
    for (const Options::Press& p : options.presses) {
        InputEvent e;
        if (p.frame == frame)
            e.type = InputEvent::Type::KeyDown;
        else if (p.frame + 2 == frame)
            e.type = InputEvent::Type::KeyUp;
        else
            continue;
        e.key = UIKeyBinding::KeysNamed(p.key).front();
        Input::state().Push(e);
    }
}

// The frame loop, then the screenshot and the report; returns the exit code.
int RunFrames(Runtime& rt, Platform& platform, const Options& options, FrameObserver* observer) {
    const auto wallStart = std::chrono::steady_clock::now();
    long frames = 0;
    int exitCode = 0;
    while (!options.frames || frames < *options.frames) {
        if (observer) observer->BeforeFrame(rt, frames);
        InjectPresses(options, frames);
        if (!RunFrame(rt, platform)) break;
        ++frames;
        if (observer && !observer->AfterFrame(rt, platform, frames - 1)) break;
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!platform.SaveScreenshot(options.screenshot, &error)) {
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
    return exitCode;
}

} // namespace

int RunApp(const Options& options, FrameObserver* observer) {
    const ContentFolders content = ContentFolders::ForThisGame(options.dataDir);
    const std::filesystem::path& dataRoot = content.data;
    std::error_code ec;
    if (!std::filesystem::is_directory(dataRoot, ec)) {
        std::fprintf(stderr, "skyreel: the data folder %s is not a folder%s%s\n",
                     QuoteArg(dataRoot.string()).c_str(), ec ? ": " : "",
                     ec ? ec.message().c_str() : "");
        // Without --data that is the build tree's folder: this copy was neither installed
        // with its content nor started from the build it was made in.
        if (options.dataDir.empty())
            std::fprintf(stderr,
                         "skyreel: no installed content beside the game either (share/skyreel "
                         "next to its bin folder); install it with cmake --install, or give "
                         "--data\n");
        return 1;
    }
    if (options.checkData) return CheckData(content);
    const std::string first = FirstScene(options, dataRoot);
    if (first.empty()) return 1;

    PlatformOptions po;
    po.offscreen = options.offscreen;
    po.sound = !options.headless;
    po.keepLastFrame = !options.screenshot.empty();
    po.recordDraws = false; // nobody looks at a headless run's draws
    std::unique_ptr<Platform> platform;
    // A run that draws decodes its textures on worker threads while the scene loads; a headless
    // one never needs their pixels.
    Texture::SetDecodeAhead(!options.headless);
    if (options.headless) {
        platform = CreateHeadlessPlatform(po);
    } else {
        // A desktop window needs an X or Wayland display that answers; the platform says why
        // not in a few words, and the one hint is added here.
        std::string error;
        platform = CreateSdlPlatform(po, &error);
        if (!platform) {
            std::fprintf(stderr,
                         "skyreel: no display (%s); run with --headless, or under xvfb-run for "
                         "a virtual screen\n",
                         error.c_str());
            return 1;
        }
    }

    // The write log is opened before the save, so a mistyped path fails before anything runs.
    int saveLog = -1;
    if (!options.saveLog.empty()) {
        saveLog = ::open(options.saveLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (saveLog < 0) {
            std::fprintf(stderr, "skyreel: --save-log %s: %s\n", QuoteArg(options.saveLog).c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    Resources::SetRoots({dataRoot, content.generated});
    std::unique_ptr<SqliteStore> save = SqliteStore::Open(
        options.saveDir.empty() ? DefaultSaveFolder() : std::filesystem::path(options.saveDir));
    save->LogWritesTo(saveLog);
    SetStore(std::move(save));
    Random::Seed(options.seed);
    RunReport::Clear();
    if (options.autoplay) RunReport::Set("autoplay", true);

    int exitCode = 1;
    EndWithTheMission endWithTheMission(options.autoplay && options.mission.has_value());
    {
        Runtime rt;
        ConnectPlatform(rt, *platform);
        SceneLoader::Install(rt, dataRoot);
        // A scene file that cannot be read or is not a scene leaves nothing to run; what was
        // wrong with it is printed by the loader.
        if ((!options.mission || StoreMission(*options.mission)) && rt.LoadFirstScene(first))
            exitCode = RunFrames(rt, *platform, options, observer);
    }
    SetStore(nullptr);
    if (saveLog >= 0) ::close(saveLog);
    return exitCode;
}
