#include "app/Options.h"

#include <charconv>

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

const char* UsageText() {
    return "usage: skyreel [options]\n"
           "  --headless          no window, no GL, null audio, fixed frame time\n"
           "  --offscreen         real GL in a hidden window (screenshots without a screen)\n"
           "  --frames N          stop after N frames\n"
           "  --scene NAME        start from this scene instead of the first\n"
           "  --data DIR          content root (default: the game's data folder)\n"
           "  --save DIR          save-store folder (default: $XDG_DATA_HOME/skyreel)\n"
           "  --seed N            random seed\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --report            at exit print one JSON line: scene, frames, game time, ...\n"
           "  --check-data        load and validate every scene and resource, exit 1 on errors\n"
           "  --autoplay          an autopilot flies the player's plane\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--report")
            o.report = true;
        else if (a == "--check-data")
            o.checkData = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames") {
            auto v = value("a number of frames");
            long n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n < 0) {
                error = "--frames needs a number of frames, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.seed)) {
                error = "--seed needs a non-negative number, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--data") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--save") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.saveDir = *v;
        } else if (a == "--screenshot") {
            auto v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}
