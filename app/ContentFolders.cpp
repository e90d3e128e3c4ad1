#include "app/ContentFolders.h"

#include "engine/core/BuildPaths.h"

#include <system_error>

ContentFolders ContentFolders::Find(const std::filesystem::path& executable,
                                    const std::string& dataOption,
                                    const std::filesystem::path& installedRelative,
                                    const std::filesystem::path& buildData,
                                    const std::filesystem::path& buildGenerated) {
    ContentFolders found{buildData, buildGenerated, false};
    if (!executable.empty()) {
        std::error_code ec;
        const std::filesystem::path share =
            (executable.parent_path() / installedRelative).lexically_normal();
        if (std::filesystem::is_regular_file(share / "data" / "build.json", ec))
            found = {share / "data", share / "generated", true};
    }
    if (!dataOption.empty()) found.data = dataOption;
    return found;
}

ContentFolders ContentFolders::ForThisGame(const std::string& dataOption) {
    // The kernel's own link to the running file: right however the game was started (a PATH
    // lookup, a symlink, a relative path) and whatever the current folder is.
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) executable.clear();
    return Find(executable, dataOption, SKYREEL_INSTALLED_DATA, SKYREEL_DATA_DIR, SKYREEL_GEN_DIR);
}
