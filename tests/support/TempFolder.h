// A fresh folder under the test temp dir, removed with everything in it when the test ends.
// Tests write only here (and never into the real save folder).
#pragma once

#include <filesystem>
#include <string>

namespace skyreel_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A path inside the folder (not created).
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    // Writes `text` to a file inside the folder (its parent folders made) and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

    std::filesystem::path path;
};

} // namespace skyreel_test
