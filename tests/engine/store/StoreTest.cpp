// The game's store slot and where the save lives by default.
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Checks the global store slot and the default save folder. The slot outlives a test, so the first
// one ends by setting null, which leaves an empty memory store for whatever runs next. The folder
// test depends on the process environment, so ScopedEnv changes each variable and restores it on
// leaving the scope.
TEST(GameStore, IsAMemoryStoreUntilSetAndNullPutsAFreshOneBack) {
    EXPECT_NE(dynamic_cast<engine::MemoryStore*>(&engine::Store()), nullptr);

    auto replacement = std::make_unique<engine::MemoryStore>();
    engine::MemoryStore* raw = replacement.get();
    engine::SetStore(std::move(replacement));
    engine::Store().SetInt("x", 1);
    EXPECT_EQ(raw->GetInt("x"), 1);

    engine::SetStore(nullptr);
    EXPECT_NE(dynamic_cast<engine::MemoryStore*>(&engine::Store()), nullptr);
    EXPECT_FALSE(engine::Store().HasKey("x"));
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        // Copied into a string because the setenv or unsetenv below may invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv(name)) saved = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name;
    std::optional<std::string> saved;
};

struct FolderCase {
    std::optional<std::string> xdg;
    std::string expected;
};

TEST(DefaultSaveFolder, UsesAnAbsoluteXdgDataHomeElseHome) {
    ScopedEnv home("HOME", "/home/pilot");
    const FolderCase cases[] = {
        {"/data/xdg", "/data/xdg/skyreel"},
        {std::nullopt, "/home/pilot/.local/share/skyreel"},
        {"", "/home/pilot/.local/share/skyreel"},
        {"relative/dir", "/home/pilot/.local/share/skyreel"},
    };
    for (const FolderCase& c : cases) {
        // Restored after each case, so none inherits another's value.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultSaveFolder(), c.expected) << c.xdg.value_or("(unset)");
    }
}

} // namespace
