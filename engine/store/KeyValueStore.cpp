/*
 * Keeps the one store the whole process shares, applies batches as single writes, and works out
 * the save folder from the environment.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/store/MemoryStore.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& GameStore() {
    // Built on the first call, so static initialisers elsewhere can already use it.
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
    return store;
}

} // namespace

// Entries go in list order, so for a repeated key the last one wins.
void KeyValueStore::Write(const std::vector<StoreWrite>& writes) {
    for (const StoreWrite& w : writes) {
        if (const int* i = std::get_if<int>(&w.value))
            SetInt(w.key, *i);
        else if (const float* f = std::get_if<float>(&w.value))
            SetFloat(w.key, *f);
        else if (const std::string* s = std::get_if<std::string>(&w.value))
            SetString(w.key, *s);
        else
            DeleteKey(w.key);
    }
}

KeyValueStore& Store() {
    return *GameStore();
}

// Destroys the previous store, so references obtained from Store() earlier dangle.
void SetStore(std::unique_ptr<KeyValueStore> store) {
    GameStore() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

std::filesystem::path DefaultSaveFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "skyreel";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        // Without a password entry either, the folder falls under the working directory:
        // ./.local/share/skyreel.
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / "skyreel";
}

} // namespace engine
