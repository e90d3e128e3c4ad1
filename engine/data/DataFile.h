// Engine data: reading the files of a content folder without trusting them. A data file is a
// regular file inside its folder once every symlink is resolved: a link that leaves the folder
// or loops, a FIFO, a device, a socket or a folder in its place is refused with a message, and
// nothing is opened in a way that can block. JSON text is parsed without an exception escaping.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class DataFile {
public:
    // Larger files are refused: no shipped file comes near, and a huge one must not eat memory.
    static constexpr size_t kMaxBytes = 64u << 20;

    // "" when `file` resolves to a regular file inside `root`, else why not ("a symlink loop",
    // "a link that leaves the data folder", "not a regular file (a FIFO)", "no such file"...).
    static std::string Resolve(const std::filesystem::path& root,
                               const std::filesystem::path& file);
    // The bytes of a regular file, opened so that a FIFO or device can't block the read.
    static bool ReadRegular(const std::filesystem::path& file, std::string& out,
                            std::string& error);
    // Resolve, then ReadRegular.
    static bool Read(const std::filesystem::path& root, const std::filesystem::path& file,
                     std::string& out, std::string& error);

    // JSON with comments. On failure `error` says where: "invalid JSON at line 3, column 5: ...".
    static bool ParseJson(const std::string& text, nlohmann::json& out, std::string& error);

    // One entry of a listing: a file (relative to the listed folder's root) or a problem.
    struct Listed {
        std::filesystem::path file; // absolute, as found (links not resolved)
        std::string relative;       // "resources/templates/A.json", for messages
        std::string problem;        // empty for a regular file that can be read
    };
    // The files with `extension` under root/folder (and its subfolders when recursive), sorted.
    // Folders that can't be listed, links that loop or leave root, and entries with the extension
    // that are not regular files come back as problems. A missing folder lists nothing.
    static std::vector<Listed> List(const std::filesystem::path& root, const std::string& folder,
                                    const std::string& extension, bool recursive);
};

} // namespace engine
