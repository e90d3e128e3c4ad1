// A store that lives only as long as the process: the default for tests and tools, the read
// cache behind SqliteStore, and the fallback when no save file can be written.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    size_t Size() const { return values.size(); }

private:
    // The variant's index is the key's type, so a set of another type replaces it for free.
    std::unordered_map<std::string, std::variant<int, float, std::string>> values;
};

} // namespace engine
