// A fresh folder under the test temp dir, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

namespace skyreel_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "skyreel-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have made a subfolder read-only; give it back before removing.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

} // namespace skyreel_test
