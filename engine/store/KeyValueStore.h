// The key-value store: everything the game remembers between runs, as a flat map from string
// keys to 32-bit integers, 32-bit floats or UTF-8 strings. Owners read and write their own keys
// at the moment a value changes; nothing ever asks the store to flush, so every write must be
// kept on its own (see SqliteStore).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One change of a batch (KeyValueStore::Write): the value the key takes, or none to delete it.
struct StoreWrite {
    std::string key;
    std::variant<std::monostate, int, float, std::string> value;
};

// A key holds one type: a set of another type replaces it; a get of another type returns the
// default; HasKey ignores the type. Not thread-safe: the game touches the store from its main
// thread only.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Values that only make sense together (a best score and the run that set it): in the file
    // they are all kept or none is, whenever the process stops. The reads see all of them at
    // once. Here each is applied in turn, which a store that lives in memory needs no more.
    virtual void Write(const std::vector<StoreWrite>& writes);
};

// The store the game talks to. Until the app sets one at start-up this is a MemoryStore, so
// tests and tools never touch a real save.
KeyValueStore& Store();
// Replaces the game's store; null puts back a fresh MemoryStore.
void SetStore(std::unique_ptr<KeyValueStore> store);

// $XDG_DATA_HOME/skyreel, else $HOME/.local/share/skyreel (home from the password database when
// HOME is unset). A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules require.
std::filesystem::path DefaultSaveFolder();

} // namespace engine
