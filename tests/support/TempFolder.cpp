/*
 * Makes a uniquely named folder, writes files into it on request and deletes the whole tree in the
 * destructor.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace skyreel_test {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable and `path` is read from it
    // afterwards.
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "skyreel-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have made a subfolder read-only; give it back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Runs on a folder before the iterator steps into it, so its rights are back by the time
        // it is opened.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& text) const {
    std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

} // namespace skyreel_test
