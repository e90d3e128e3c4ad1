// Engine data: loads and validates everything shipped under a content root — the build list,
// every scene (built inert, so nothing runs) and every template and asset — and lists each
// problem as "file: /json/pointer: message".
#pragma once

#include "engine/data/Resources.h"

#include <filesystem>
#include <vector>

namespace engine {

class DataChecker {
public:
    // Checks the content under `root` (its build.json, scenes/ and resources/). Extra roots
    // (generated assets) are searched for resources that the files refer to.
    static std::vector<DataError> Check(const std::filesystem::path& root,
                                        const std::vector<std::filesystem::path>& extraRoots = {});
};

} // namespace engine
