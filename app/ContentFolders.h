// Where the game reads its content: the data folder (build list, scenes, templates, resources)
// and the folder of what the build generates from it (fonts, textures, models, sounds).
#pragma once

#include <filesystem>
#include <string>

struct ContentFolders {
    std::filesystem::path data;
    std::filesystem::path generated;
    // True when both come from an installed copy beside the executable.
    bool installed = false;

    // An installed game keeps both as data/ and generated/ in one folder, `installedRelative`
    // from the executable's folder (bin/../share/skyreel); they are used when data/ holds a
    // build list, so a copy of the game runs wherever it was installed and without its source
    // tree. Otherwise the build tree's
    // folders compiled in. A --data folder (`dataOption`, empty when not given) replaces the
    // data folder only: the generated art still comes from the installed copy or the build.
    static ContentFolders Find(const std::filesystem::path& executable,
                               const std::string& dataOption,
                               const std::filesystem::path& installedRelative,
                               const std::filesystem::path& buildData,
                               const std::filesystem::path& buildGenerated);
    // The same for this process, with the paths this build was configured with.
    static ContentFolders ForThisGame(const std::string& dataOption);
};
