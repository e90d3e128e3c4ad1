/*
 * Typed getters share one lookup; setters assign into the variant map, so a key's last write
 * decides its type.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {

// Null for a missing key and for a value of another type: after SetInt("a", 1), GetFloat("a", 2)
// finds no float and returns 2. The pointer aims into the map, so use it before that entry
// changes.
template <typename T, typename Map>
const T* Find(const Map& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

bool MemoryStore::HasKey(const std::string& key) {
    return values.contains(key);
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) {
    const int* v = Find<int>(values, key);
    return v ? *v : defaultValue;
}

float MemoryStore::GetFloat(const std::string& key, float defaultValue) {
    const float* v = Find<float>(values, key);
    return v ? *v : defaultValue;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(values, key);
    return v ? *v : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    values[key] = value;
}

void MemoryStore::SetFloat(const std::string& key, float value) {
    values[key] = value;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void MemoryStore::DeleteKey(const std::string& key) {
    // Erasing an absent key does nothing.
    values.erase(key);
}

} // namespace engine
