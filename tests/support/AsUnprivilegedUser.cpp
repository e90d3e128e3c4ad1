/*
 * Gives the folder away before dropping root's rights and takes root back before reclaiming it,
 * since changing a file's owner needs root.
 */
#include "support/AsUnprivilegedUser.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace skyreel_test {

AsUnprivilegedUser::AsUnprivilegedUser(const std::filesystem::path& folder) : folder_(folder) {
    if (geteuid() != 0) return;
    Hand(NOBODY);
    // Group first: once the user id has dropped, setegid(NOBODY) would be refused. The destructor
    // restores the user id first for the same reason.
    dropped_ = setegid(NOBODY) == 0 && seteuid(NOBODY) == 0;
    if (!dropped_) ADD_FAILURE() << "root could not take an unprivileged user's rights";
}

AsUnprivilegedUser::~AsUnprivilegedUser() {
    if (geteuid() != 0 && dropped_) {
        if (seteuid(0) != 0 || setegid(0) != 0) std::abort(); // the rest would run as nobody
    }
    if (dropped_) Hand(0);
}

void AsUnprivilegedUser::Hand(uid_t owner) {
    std::error_code ec;
    EXPECT_EQ(chown(folder_.c_str(), owner, owner), 0) << folder_;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec))
        EXPECT_EQ(lchown(entry.path().c_str(), owner, owner), 0) << entry.path();
}

} // namespace skyreel_test
