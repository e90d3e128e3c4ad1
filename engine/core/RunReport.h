// Engine core: counters a run reports at exit (--report). Game code adds what a test wants to
// read ("kills", "playerAlive"); the application prints them with the engine's own fields.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class RunReport {
public:
    static void Set(const std::string& key, nlohmann::json value) {
        fields()[key] = std::move(value);
    }
    static void Add(const std::string& key, long delta) {
        auto& f = fields()[key];
        f = (f.is_number() ? f.get<long>() : 0) + delta;
    }
    static nlohmann::json& fields() {
        static nlohmann::json f = nlohmann::json::object();
        return f;
    }
    static void Clear() { fields() = nlohmann::json::object(); }
};

} // namespace engine
