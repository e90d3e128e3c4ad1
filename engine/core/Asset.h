#pragma once

#include <string>

namespace engine {
struct Asset {
    std::string path;
    virtual ~Asset() = default;
};
} // namespace engine
