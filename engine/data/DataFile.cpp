/*
 * Finds, reads and parses data files, and reports failures as short texts that can go straight
 * into an error list. A path is first resolved through its links and must end inside the real data
 * folder; reading then checks the opened descriptor for type and size. List walks a folder under
 * the same rules and returns problems as entries beside the good files, so a caller must look at
 * an entry's problem before using its file. An empty string means success wherever a reason is
 * returned.
 */
#include "engine/data/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Folders under a listed one, links followed inside the data folder included.
constexpr int kMaxFolderDepth = 32;

// Serves paths checked through std::filesystem; the mode_t overload words the same kinds for an
// open descriptor.
std::string KindOf(const fs::file_status& st) {
    switch (st.type()) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a FIFO";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Compares whole path components, not characters, so /a/data2/x is not inside /a/data. Both paths
// must be canonical already, or ".." and links would defeat the comparison. The root counts as
// inside itself.
bool Inside(const fs::path& real, const fs::path& realRoot) {
    auto [r, p] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return r == realRoot.end();
}

// Why a path can't be followed to something inside realRoot, or "" with `real` set.
std::string Follow(const fs::path& path, const fs::path& realRoot, fs::path& real) {
    std::error_code ec;
    real = fs::canonical(path, ec);
    if (ec) {
        if (ec == std::errc::too_many_symbolic_link_levels) return "a symlink loop";
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
            std::error_code ec2;
            // canonical gives the same error for a missing path and for a link whose target is
            // missing. symlink_status doesn't follow the last component, so it tells the two
            // apart.
            if (fs::is_symlink(fs::symlink_status(path, ec2))) return "a link to nothing";
            return "no such file";
        }
        if (ec == std::errc::permission_denied) return "can't be reached: permission denied";
        return "can't be resolved: " + ec.message();
    }
    if (!Inside(real, realRoot)) return "a link that leaves the data folder";
    return "";
}

// Line and column of a byte offset, for parse errors.
std::string Where(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message without its "[json.exception...] " prefix.
std::string Plain(const char* what) {
    std::string msg = what;
    if (size_t p = msg.find("] "); msg.rfind("[json.exception", 0) == 0 && p != std::string::npos)
        msg = msg.substr(p + 2);
    return msg;
}

} // namespace

// Returns "" if the file can be read as data, otherwise the reason it can't. The root is made
// canonical too, so a data folder that is itself reached through a link still contains its files.
std::string DataFile::Resolve(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return "the data folder can't be reached: " + ec.message();
    fs::path real;
    std::string why = Follow(file, realRoot, real);
    if (!why.empty()) return why;
    const fs::file_status st = fs::status(real, ec);
    if (ec) return "can't be reached: " + ec.message();
    if (!fs::is_regular_file(st)) return "not a regular file (" + KindOf(st) + ")";
    return "";
}

bool DataFile::ReadRegular(const fs::path& file, std::string& out, std::string& error) {
    // Non-blocking, so that a FIFO put where a file was expected can't stall the open; the
    // descriptor is then checked before anything is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT ? "no such file"
                                : std::string("can't be read: ") + std::strerror(errno);
        return false;
    }
    // Asks the descriptor rather than the path, so type and size belong to the very file that will
    // be read.
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        error = std::string("can't be read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file (" + KindOf(st.st_mode) + ")";
        ok = false;
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes >> 20) + " MB";
        ok = false;
    }
    if (ok) {
        // Cleared only once the checks have passed: an earlier failure leaves the caller's text as
        // it was, while a failure during reading leaves a partial one. Use out only when the
        // result is true.
        out.clear();
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::string("can't be read: ") + std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            // The size from fstat was only a snapshot, so the limit is enforced again on the bytes
            // actually received, before they are appended.
            if (out.size() + static_cast<size_t>(n) > kMaxBytes) { // grew while being read
                error = "larger than " + std::to_string(kMaxBytes >> 20) + " MB";
                ok = false;
                break;
            }
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

bool DataFile::Read(const fs::path& root, const fs::path& file, std::string& out,
                    std::string& error) {
    // Resolve does the containment check, which ReadRegular on its own does not; nothing is opened
    // if it gives a reason.
    error = Resolve(root, file);
    return error.empty() && ReadRegular(file, out, error);
}

bool DataFile::ParseJson(const std::string& text, nlohmann::json& out, std::string& error) {
    try {
        // No callback, exceptions on, and comments in the text are skipped rather than rejected.
        out = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        std::string msg = e.what();
        // Drops the library's bracketed prefix by starting at "parse error"; without that phrase
        // the message stays whole.
        if (size_t p = msg.find("parse error"); p != std::string::npos) msg = msg.substr(p);
        error = "invalid JSON at " + Where(text, e.byte) + ": " + msg;
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double's range: "number overflow parsing '1e999'". The library
        // gives no position; the first place the number is written is where it went wrong.
        std::string msg = Plain(e.what());
        // Cuts the quoted number out of the message: from finds the mark, to the closing quote
        // after it, and what lies between is searched for in the text. If either is missing, the
        // error goes out without a position.
        const std::string mark = "parsing '";
        size_t from = msg.find(mark);
        size_t to = from == std::string::npos ? from : msg.find('\'', from + mark.size());
        size_t at = std::string::npos;
        if (to != std::string::npos)
            at = text.find(msg.substr(from + mark.size(), to - from - mark.size()));
        error =
            "invalid JSON" + (at == std::string::npos ? "" : " at " + Where(text, at)) + ": " + msg;
    }
    // Reached only after an exception, so a failed parse leaves null and no earlier value of out.
    out = nullptr;
    return false;
}

std::vector<DataFile::Listed> DataFile::List(const fs::path& root, const std::string& folder,
                                             const std::string& extension, bool recursive) {
    std::vector<Listed> out;
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) {
        // The failure is returned as a single entry with a problem, so callers need no separate
        // error path.
        out.push_back({root, folder, "the data folder can't be reached: " + ec.message()});
        return out;
    }
    // Holds resolved paths for the whole walk, so a folder's contents are listed at most once and
    // links that lead back up can't recurse forever.
    std::set<fs::path> visited;
    // A lambda can't name itself, so it receives itself as self in order to recurse. rel grows
    // with "/" beside the real path and becomes the name shown in reports.
    auto walk = [&](auto& self, const fs::path& dir, const std::string& rel, int depth) -> void {
        std::error_code e;
        const fs::path realDir = fs::canonical(dir, e);
        if (e) {
            // A listed folder that isn't there lists nothing; below it, links were followed.
            if (depth > 0 || e != std::errc::no_such_file_or_directory)
                out.push_back({dir, rel, "can't be listed: " + e.message()});
            return;
        }
        if (!Inside(realDir, realRoot)) {
            out.push_back({dir, rel, "a link that leaves the data folder"});
            return;
        }
        if (!visited.insert(realDir).second) {
            out.push_back({dir, rel, "a symlink loop"});
            return;
        }
        fs::directory_iterator it(dir, e);
        if (e) {
            if (depth > 0 || e != std::errc::no_such_file_or_directory)
                out.push_back({dir, rel, "can't be listed: " + e.message()});
            return;
        }
        for (; it != fs::directory_iterator(); it.increment(e)) {
            if (e) {
                out.push_back({dir, rel, "can't be listed: " + e.message()});
                return;
            }
            const fs::path path = it->path();
            const std::string name = rel + "/" + path.filename().string();
            std::error_code se;
            // Looks at the entry itself without following it, so that links can be recognised and
            // checked below.
            fs::file_status st = it->symlink_status(se);
            if (se) {
                out.push_back({path, name, "can't be reached: " + se.message()});
                continue;
            }
            if (fs::is_symlink(st)) {
                fs::path real;
                std::string why = Follow(path, realRoot, real);
                // Comes before the extension test, so a broken or outward link is reported
                // whatever its name.
                if (!why.empty()) {
                    out.push_back({path, name, why});
                    continue;
                }
                st = fs::status(real, se);
                if (se) {
                    out.push_back({path, name, "can't be reached: " + se.message()});
                    continue;
                }
            }
            if (fs::is_directory(st)) {
                if (!recursive) continue;
                // The listed folder is depth 0, so depths 0 to 31 are walked and a folder at depth
                // 32 is reported instead of entered.
                if (depth + 1 >= kMaxFolderDepth)
                    out.push_back({path, name, "folders nested too deeply"});
                else
                    self(self, path, name, depth + 1);
                continue;
            }
            // The extension must be passed with its dot, as ".json". Other files are skipped
            // without a report, even special ones.
            if (path.extension() != extension) continue;
            if (!fs::is_regular_file(st))
                out.push_back({path, name, "not a regular file (" + KindOf(st) + ")"});
            else
                out.push_back({path, name, ""});
        }
    };
    walk(walk, root / folder, folder, 0);
    // Directory iteration has no defined order; sorting by relative name keeps listings and
    // reports the same from run to run.
    std::sort(out.begin(), out.end(),
              [](const Listed& a, const Listed& b) { return a.relative < b.relative; });
    return out;
}

} // namespace engine
