/*
 * Turns the command line into an Options value, or into a one-line message on the first mistake.
 * ParseOptions looks each argument up in kOptions, the table the usage text is also built from,
 * then reads it in a chain of name tests, so a new option needs both a table row and a branch.
 * Numbers go through ParseNumber and tap lists through ParsePresses. User text repeated in a
 * message passes through QuoteArg, which keeps it to one bounded line.
 */
#include "app/Options.h"

#include "engine/data/SceneLoader.h"
#include "ui/UIKeyBinding.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Longest piece of a user's value repeated in a message; the rest is counted, not shown.
constexpr size_t kShownBytes = 60;

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there starts none.
size_t Utf8Length(const std::string& s, size_t i) {
    // Plain char may be signed, and a byte such as 0xe2 would then be negative and fail the
    // comparisons and shifts below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte's high bits give the length: 0xc3 >> 5 is 0x6, so 2; 0xe2 >> 4 is 0xe, so 3. A
    // continuation byte (0x80 to 0xbf) matches no pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the string is invalid; stopping here also keeps the reads
    // of the following bytes inside it.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (n == 2 && c < 0xc2) return 0;
    // After 0xe0 a second byte below 0xa0 would encode a value under U+0800, which fits in two
    // bytes; after 0xed one from 0xa0 up lands in the surrogates.
    if (n == 3 && ((c == 0xe0 && byte(i + 1) < 0xa0) || (c == 0xed && byte(i + 1) >= 0xa0)))
        return 0;
    // The length test lets lead bytes up to 0xf7 through, so those above 0xf4 are refused here.
    if (n == 4 &&
        ((c == 0xf0 && byte(i + 1) < 0x90) || c > 0xf4 || (c == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return n;
}

// OutOfRange stays apart from NotANumber so that a message can name the limits when the text was a
// number, only too large.
enum class Parsed { Ok, NotANumber, OutOfRange };

// Accepts only text that is a number from end to end: from_chars skips no leading space and takes
// no '+', and "12x" stops at the x, short of the end. `out` may already hold 12 by then, so
// callers must go by the result. For an unsigned T a minus sign is refused too.
template <class T>
Parsed ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc::result_out_of_range) return Parsed::OutOfRange;
    return ec == std::errc() && p == s.data() + s.size() ? Parsed::Ok : Parsed::NotANumber;
}

// "30:C,90:Right" into taps; false with the reason on the first bad piece. A frame is a
// number from 0; a key is a name the key bindings know.
bool ParsePresses(const std::string& value, std::vector<Options::Press>& out,
                  std::string& problem) {
    // With `<=`, a trailing comma still gives one last empty piece: after "30:C," start is 5, the
    // size, and the piece without a colon is refused. An empty list fails the same way.
    size_t start = 0;
    while (start <= value.size()) {
        const size_t comma = value.find(',', start);
        const std::string piece =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            problem = "each tap is FRAME:KEY, not " + QuoteArg(piece);
            return false;
        }
        Options::Press press;
        // The frame is signed, so "-1" parses well and needs its own test.
        if (ParseNumber(piece.substr(0, colon), press.frame) != Parsed::Ok || press.frame < 0) {
            problem = "a tap's frame is a number from 0, not " + QuoteArg(piece.substr(0, colon));
            return false;
        }
        press.key = piece.substr(colon + 1);
        if (UIKeyBinding::KeysNamed(press.key).empty()) {
            problem = "no key is named " + QuoteArg(press.key);
            return false;
        }
        // Taps before a bad piece are already in `out` when the function fails; ParseOptions then
        // drops the whole Options.
        out.push_back(press);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

} // namespace

// Walks the value one UTF-8 sequence at a time, copying valid multi-byte ones whole and escaping a
// stray byte alone, so that reading resumes at the very next byte. A newline comes out as \x0a.
std::string QuoteArg(const std::string& value) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    size_t i = 0;
    // The limit is tested only where a character starts, so one is never split: a 3-byte character
    // at byte 58 is still copied and leaves i at 61.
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
    // The count is the length of the whole value: 61 plain letters show 60 and then "... (61
    // bytes)".
    if (i < value.size()) out += "... (" + std::to_string(value.size()) + " bytes)";
    return out;
}

namespace {

constexpr OptionInfo kOptions[] = {
    {"--headless", "", "no window, no GL, null audio, fixed frame time"},
    {"--offscreen", "", "real GL in a hidden window (screenshots without a screen)"},
    {"--frames", "N", "stop after N frames"},
    {"--scene", "NAME", "start from this scene of the build list instead of the first"},
    {"--data", "DIR", "content root (default: the installed content, else the build's)"},
    {"--save", "DIR", "save-store folder (default: $XDG_DATA_HOME/skyreel)"},
    {"--save-log", "FILE",
     "append a line to FILE before and after each write to the save\n"
     "(for tools that check what reaches the disk)"},
    {"--seed", "N", "random seed"},
    {"--screenshot", "FILE", "write a PNG of the last frame"},
    {"--report", "", "at exit print one JSON line: scene, frames, game time, ..."},
    {"--check-data", "", "load and validate every scene and resource, exit 1 on errors"},
    {"--autoplay", "", "an autopilot flies the player's plane"},
    {"--mission", "N",
     "store mission N (0 = the first) as the campaign screen would,\n"
     "then start from the mission scene"},
    {"--press", "F:KEY,...", "tap KEY (Return, Escape, Left, C, 1 ...) before frame F"},
    {"--help", "", "print this list and exit (also -h)"},
};

// Matches whole names only, so "--frames=5" is unknown. The result points into the static table
// and stays valid after the call.
const OptionInfo* FindOption(const std::string& name) {
    const std::string& wanted = name == "-h" ? std::string("--help") : name;
    for (const OptionInfo& o : kOptions)
        if (wanted == o.name) return &o;
    return nullptr;
}

std::string MakeUsage() {
    constexpr size_t kColumn = 22; // where the texts start
    std::string out = "usage: skyreel [options]\n";
    for (const OptionInfo& o : kOptions) {
        std::string left = std::string("  ") + o.name + (*o.value ? " " : "") + o.value;
        // Pads to the text column, with at least two spaces after a name too long for it.
        left.resize(std::max(kColumn, left.size() + 2), ' ');
        std::string help = o.help;
        // Each continuation line is indented to the same column; the search goes on past the
        // newline just handled.
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, kColumn, ' ');
        out += left + help + "\n";
    }
    return out;
}

} // namespace

std::span<const OptionInfo> OptionTable() {
    return kOptions;
}

// Built on the first call and kept in a static, so the returned pointer outlives the call.
const char* UsageText() {
    static const std::string usage = MakeUsage();
    return usage.c_str();
}

// Later options overwrite earlier ones of the same name, except that repeated --press lists add
// up. --help does not end the parsing, so a mistake after it is still reported.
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
            // Only a double dash marks an option here; "-5" passes as a value and is left to the
            // number checks.
            if (v.rfind("--", 0) == 0) {
                error = a + " needs " + what + " before the next option " + QuoteArg(v);
                return nullptr;
            }
            // Steps over the value, so the loop's own increment lands on the next option.
            return &args[++i];
        };
        const OptionInfo* known = FindOption(a);
        if (!known) {
            error = "unknown option " + QuoteArg(a) + " (see --help)";
            return std::nullopt;
        }
        // The table's name rather than the argument, so that -h takes the --help branch.
        const std::string name = known->name;
        if (name == "--headless")
            o.headless = true;
        else if (name == "--offscreen")
            o.offscreen = true;
        else if (name == "--report")
            o.report = true;
        else if (name == "--check-data")
            o.checkData = true;
        else if (name == "--autoplay")
            o.autoplay = true;
        else if (name == "--help")
            o.help = true;
        else if (name == "--frames") {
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
            // `frames` is optional, so --frames 0 remains distinct from no --frames.
            o.frames = n;
        } else if (name == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            Parsed p = ParseNumber(*v, o.seed);
            if (p != Parsed::Ok) {
                error = "--seed needs a number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max()) + ", not " +
                        QuoteArg(*v);
                return std::nullopt;
            }
            // Tells an explicit --seed 0 from the default 0.
            o.seedGiven = true;
        } else if (name == "--mission") {
            auto v = value("a mission number");
            if (!v) return std::nullopt;
            int n = 0;
            Parsed p = ParseNumber(*v, n);
            // A number too large for int gets the same message as text; no upper limit on missions
            // is checked here.
            if (p != Parsed::Ok || n < 0) {
                error = "--mission needs a mission number from 0, not " + QuoteArg(*v);
                return std::nullopt;
            }
            o.mission = n;
        } else if (name == "--press") {
            auto v = value("taps as FRAME:KEY,...");
            if (!v) return std::nullopt;
            std::string problem;
            if (!ParsePresses(*v, o.presses, problem)) {
                error = "--press " + QuoteArg(*v) + ": " + problem;
                return std::nullopt;
            }
        } else if (name == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            if (std::string problem = engine::SceneLoader::SceneNameProblem(*v); !problem.empty()) {
                error = "--scene " + QuoteArg(*v) + ": " + problem;
                return std::nullopt;
            }
            o.scene = *v;
        } else if (name == "--data") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (name == "--save") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.saveDir = *v;
        } else if (name == "--save-log") {
            auto v = value("a file name");
            if (!v) return std::nullopt;
            o.saveLog = *v;
        } else if (name == "--screenshot") {
            auto v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else {
            // In the table but not read here: a mistake in this file, caught by its tests.
            error = "option " + name + " is listed but not read";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.headless && o.offscreen) {
        error = "--headless and --offscreen exclude each other: --headless draws nothing, "
                "--offscreen draws with GL in a hidden window";
        return std::nullopt;
    }
    return o;
}
