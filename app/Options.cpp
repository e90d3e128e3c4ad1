#include "app/Options.h"

#include "engine/data/SceneLoader.h"

#include <charconv>
#include <limits>

namespace {

// Longest piece of a user's value repeated in a message; the rest is counted, not shown.
constexpr size_t kShownBytes = 60;

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there starts none.
size_t Utf8Length(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (n == 2 && c < 0xc2) return 0;
    if (n == 3 && ((c == 0xe0 && byte(i + 1) < 0xa0) || (c == 0xed && byte(i + 1) >= 0xa0)))
        return 0;
    if (n == 4 &&
        ((c == 0xf0 && byte(i + 1) < 0x90) || c > 0xf4 || (c == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return n;
}

enum class Parsed { Ok, NotANumber, OutOfRange };

template <class T>
Parsed ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc::result_out_of_range) return Parsed::OutOfRange;
    return ec == std::errc() && p == s.data() + s.size() ? Parsed::Ok : Parsed::NotANumber;
}

} // namespace

std::string QuoteArg(const std::string& value) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    size_t i = 0;
    while (i < value.size() && i < kShownBytes) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        const size_t n = Utf8Length(value, i);
        if (n > 1) {
            out.append(value, i, n);
            i += n;
            continue;
        }
        if (n == 1 && c >= 0x20 && c != 0x7f && c != '"' && c != '\\')
            out += static_cast<char>(c);
        else if (c == '"' || c == '\\')
            out += std::string("\\") + static_cast<char>(c);
        else
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        ++i;
    }
    out += "\"";
    if (i < value.size()) out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}

const char* UsageText() {
    return "usage: skyreel [options]\n"
           "  --headless          no window, no GL, null audio, fixed frame time\n"
           "  --offscreen         real GL in a hidden window (screenshots without a screen)\n"
           "  --frames N          stop after N frames\n"
           "  --scene NAME        start from this scene of the build list instead of the first\n"
           "  --data DIR          content root (default: the game's data folder)\n"
           "  --save DIR          save-store folder (default: $XDG_DATA_HOME/skyreel)\n"
           "  --seed N            random seed\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --report            at exit print one JSON line: scene, frames, game time, ...\n"
           "  --check-data        load and validate every scene and resource, exit 1 on errors\n"
           "  --autoplay          an autopilot flies the player's plane\n"
           "  --mission N         store mission N (0 = the first) as the campaign screen would,\n"
           "                      then start from the mission scene\n"
           "  --state NAME        after the first frame, show this state of the scene's screens\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's value; an empty one, or the next option where a value was due, is a
        // mistake that would otherwise quietly mean the default (the real save folder, say).
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            const std::string& v = args[i + 1];
            if (v.empty()) {
                error = a + " needs " + what + ", not an empty value";
                return nullptr;
            }
            if (v.rfind("--", 0) == 0) {
                error = a + " needs " + what + " before the next option " + QuoteArg(v);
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
            if (!v) return std::nullopt;
            long n = 0;
            Parsed p = ParseNumber(*v, n);
            if (p == Parsed::OutOfRange || (p == Parsed::Ok && n < 0)) {
                error = "--frames needs a number of frames from 0 to " +
                        std::to_string(std::numeric_limits<long>::max()) + ", not " + QuoteArg(*v);
                return std::nullopt;
            }
            if (p != Parsed::Ok) {
                error = "--frames needs a number of frames, not " + QuoteArg(*v);
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            Parsed p = ParseNumber(*v, o.seed);
            if (p != Parsed::Ok) {
                error = "--seed needs a number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max()) + ", not " +
                        QuoteArg(*v);
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--mission") {
            auto v = value("a mission number");
            if (!v) return std::nullopt;
            int n = 0;
            Parsed p = ParseNumber(*v, n);
            if (p != Parsed::Ok || n < 0) {
                error = "--mission needs a mission number from 0, not " + QuoteArg(*v);
                return std::nullopt;
            }
            o.mission = n;
        } else if (a == "--state") {
            auto v = value("a state name");
            if (!v) return std::nullopt;
            o.state = *v;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            if (std::string problem = engine::SceneLoader::SceneNameProblem(*v); !problem.empty()) {
                error = "--scene " + QuoteArg(*v) + ": " + problem;
                return std::nullopt;
            }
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
            error = "unknown option " + QuoteArg(a) + " (see --help)";
            return std::nullopt;
        }
    }
    if (o.headless && o.offscreen) {
        error = "--headless and --offscreen exclude each other: --headless draws nothing, "
                "--offscreen draws with GL in a hidden window";
        return std::nullopt;
    }
    return o;
}
