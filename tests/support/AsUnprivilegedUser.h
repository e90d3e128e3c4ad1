// Root reads and writes past any permission, and CI runs the tests as root. While one lives, a
// process running as root takes the file rights of an unprivileged user: the folder and its
// files are handed to that user and only the effective ids change, so root's are given back at
// the end. As any other user it changes nothing.
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace skyreel_test {

class AsUnprivilegedUser {
public:
    static constexpr uid_t NOBODY = 65534;

    explicit AsUnprivilegedUser(const std::filesystem::path& folder);
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    void Hand(uid_t owner);
    std::filesystem::path folder_;
    bool dropped_ = false;
};

} // namespace skyreel_test
