// The store's contract, run over every implementation. For SqliteStore each check is repeated
// after closing and reopening the file, so what is kept is what was written.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "support/TempFolder.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::KeyValueStore;

// Runs one set of checks against a store in memory and a store in a file. Each kind says how to
// open its store and whether it outlives being closed, and the typed fixture opens one per test in
// a temporary folder. A test writes through the store and passes its expectations to the fixture
// as a function, which runs them at once and, for the kind that persists, again on a newly opened
// store. That reopening replaces the store object, so references taken before it must not be used
// afterwards.
struct MemoryKind {
    static constexpr bool persistent = false;
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path&) {
        return std::make_unique<engine::MemoryStore>();
    }
};

struct SqliteKind {
    static constexpr bool persistent = true;
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& folder) {
        // Nothing here creates the nested folder, so opening must also work when the folder is not
        // there yet.
        auto store = engine::SqliteStore::Open(folder / "nested");
        EXPECT_TRUE(store->IsPersistent());
        return store;
    }
};

// The base class depends on Kind, so the tests have to reach its members through this->.
template <typename Kind>
class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { store = Kind::Open(folder.path); }

    // Runs check on the store as written, then again on a reopened file.
    template <typename Check>
    void CheckNowAndAfterReopen(Check check) {
        {
            SCOPED_TRACE("before reopen");
            check(*store);
        }
        // A memory store opened again would be empty, so the second pass is left out for it at
        // compile time.
        if constexpr (Kind::persistent) {
            // Closes the first store before the second opens. The assignment alone would open the
            // new one while the old one still held the file.
            store.reset();
            store = Kind::Open(folder.path);
            SCOPED_TRACE("after reopen");
            check(*store);
        }
    }

    // Declared before the store, so it is destroyed after it: the file is closed before its folder
    // goes.
    skyreel_test::TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

using Kinds = testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(KeyValueStoreTest, Kinds);

TYPED_TEST(KeyValueStoreTest, IntReadAsFloatGivesDefaultAndFloatReplacesInt) {
    KeyValueStore& s = *this->store;
    s.SetInt("a", 1);
    // The stored 1 is not converted to 1.0; a read as another type acts as if the key were
    // missing, though HasKey still finds it.
    EXPECT_EQ(s.GetFloat("a", 7), 7.0f);
    EXPECT_TRUE(s.HasKey("a"));
    s.SetFloat("a", 2.5f);
    EXPECT_EQ(s.GetInt("a", 0), 0);
    this->CheckNowAndAfterReopen([](KeyValueStore& s) { EXPECT_EQ(s.GetFloat("a", 7), 2.5f); });
    // Goes through this->store because s may refer to the store that the reopening destroyed.
    this->store->DeleteKey("a");
    this->CheckNowAndAfterReopen([](KeyValueStore& s) { EXPECT_FALSE(s.HasKey("a")); });
}

enum class Type { Int, Float, String };

// Writes a fixed value for each type. None of them equals a default used by the reads below, so a
// default cannot pass for a stored value.
void SetAs(KeyValueStore& s, const std::string& key, Type type) {
    switch (type) {
    case Type::Int:
        s.SetInt(key, 42);
        break;
    case Type::Float:
        s.SetFloat(key, 4.25f);
        break;
    case Type::String:
        s.SetString(key, "text");
        break;
    }
}

TYPED_TEST(KeyValueStoreTest, LastSetDecidesTheTypeAndOtherTypesReadAsDefault) {
    const Type types[] = {Type::Int, Type::Float, Type::String};
    KeyValueStore& s = *this->store;
    for (Type first : types) {
        for (Type second : types) {
            // Names the pair by its two types, so "k02" is an int overwritten by a string. The
            // nine pairs include each type written over itself.
            std::string key = "k" + std::to_string(int(first)) + std::to_string(int(second));
            SetAs(s, key, first);
            SetAs(s, key, second);
        }
    }
    this->CheckNowAndAfterReopen([&](KeyValueStore& s) {
        for (Type first : types) {
            for (Type second : types) {
                std::string key = "k" + std::to_string(int(first)) + std::to_string(int(second));
                SCOPED_TRACE(key);
                EXPECT_TRUE(s.HasKey(key));
                // Just one of the three reads may return a stored value, the one of the second
                // type. For "k02" these are -5, -5.5 and "text".
                EXPECT_EQ(s.GetInt(key, -5), second == Type::Int ? 42 : -5);
                EXPECT_EQ(s.GetFloat(key, -5.5f), second == Type::Float ? 4.25f : -5.5f);
                EXPECT_EQ(s.GetString(key, "dflt"), second == Type::String ? "text" : "dflt");
            }
        }
    });
}

TYPED_TEST(KeyValueStoreTest, MissingKeyReadsAsTheGivenDefault) {
    KeyValueStore& s = *this->store;
    s.SetInt("present", 3);
    s.DeleteKey("never-set"); // deleting what is not there is harmless
    this->CheckNowAndAfterReopen([](KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("missing"));
        EXPECT_EQ(s.GetInt("missing"), 0);
        EXPECT_EQ(s.GetInt("missing", -9), -9);
        EXPECT_EQ(s.GetFloat("missing"), 0.0f);
        // The largest finite float must come back unchanged as a default too.
        EXPECT_EQ(s.GetFloat("missing", 3.4028235e38f), 3.4028235e38f);
        EXPECT_EQ(s.GetString("missing"), "");
        EXPECT_EQ(s.GetString("missing", "x"), "x");
        EXPECT_FALSE(s.HasKey("never-set"));
        EXPECT_EQ(s.GetInt("present"), 3);
    });
}

TYPED_TEST(KeyValueStoreTest, IntegersRoundTripAcrossTheirWholeRange) {
    const int values[] = {0, -1, 1, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max()};
    KeyValueStore& s = *this->store;
    for (int v : values)
        s.SetInt("i" + std::to_string(v), v);
    this->CheckNowAndAfterReopen([&](KeyValueStore& s) {
        // The default 12345 is not among the values, so a lost key shows up as a wrong number.
        for (int v : values)
            EXPECT_EQ(s.GetInt("i" + std::to_string(v), 12345), v);
    });
}

TYPED_TEST(KeyValueStoreTest, FloatsRoundTripBitForBit) {
    const float values[] = {
        3.4028235e38f, // the best-time default, the largest finite float
        -0.0f,
        12.3f,
        0.1f,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(0x7fc01234u), // NaN with a payload
        std::bit_cast<float>(0xffbfffffu), // negative signalling NaN
    };
    KeyValueStore& s = *this->store;
    for (size_t i = 0; i < std::size(values); ++i)
        s.SetFloat("f" + std::to_string(i), values[i]);
    this->CheckNowAndAfterReopen([&](KeyValueStore& s) {
        for (size_t i = 0; i < std::size(values); ++i) {
            // Compares bits, because a NaN is unequal even to itself and -0.0 equals 0.0. An
            // ordinary comparison would fail on the first and miss a lost sign on the second.
            EXPECT_EQ(std::bit_cast<uint32_t>(s.GetFloat("f" + std::to_string(i), 1.0f)),
                      std::bit_cast<uint32_t>(values[i]))
                << "value " << values[i];
        }
    });
}

TYPED_TEST(KeyValueStoreTest, StringsAndKeysRoundTripByteForByte) {
    // The length 12 in the string with a NUL counts 8 + 1 + 3 bytes; without it the string would
    // end at the NUL. The empty string must be told apart from a missing key, which the reads
    // below do with the default "missing".
    const std::vector<std::string> values = {
        "",
        "plain",
        "it's \"quoted\"",
        "'); DROP TABLE kv; --",
        "x' OR '1'='1",
        "Ünïcødé ✈ 飛行機 🛩",
        "\xff\xfe not valid UTF-8 \x80",
        std::string("embedded\0nul", 12),
        "line\nbreak\ttab\\backslash%_",
        std::string(100000, 'z'),
    };
    KeyValueStore& s = *this->store;
    // Each string is both a key (prefixed, so "" is a key too) and a value.
    for (size_t i = 0; i < values.size(); ++i)
        s.SetString("k" + values[i], values[i]);
    // Used without the prefix, so the key itself begins with the quote. The other keys must all
    // still be there afterwards.
    s.SetString(values[3], "the key is SQL");
    this->CheckNowAndAfterReopen([&](KeyValueStore& s) {
        for (size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(s.HasKey("k" + values[i]));
            EXPECT_EQ(s.GetString("k" + values[i], "missing"), values[i]);
        }
        EXPECT_EQ(s.GetString(values[3]), "the key is SQL");
        // The NUL is part of the key: its prefix is a different key.
        EXPECT_FALSE(s.HasKey("kembedded"));
    });
}

} // namespace

namespace {

TYPED_TEST(KeyValueStoreTest, ABatchSetsAndDeletesEveryKindOfValue) {
    KeyValueStore& s = *this->store;
    s.SetInt("gone", 4);
    s.SetString("kept", "as it was");
    const std::string bytes("with\0nul", 8);
    // Entries apply in order, so "i" is first -7 and ends as 8. A monostate in place of a value
    // deletes the key, and "kept", which the batch does not name, stays as it was.
    s.Write({{"i", -7}, {"f", -0.0f}, {"s", bytes}, {"gone", std::monostate{}}, {"i", 8}});
    this->CheckNowAndAfterReopen([&](KeyValueStore& s) {
        EXPECT_EQ(s.GetInt("i"), 8) << "a key written twice keeps the later value";
        // Looks at the sign bit because -0.0 == 0.0 would hide a lost sign; the default 1 has
        // none, so a missing key fails too.
        EXPECT_TRUE(std::signbit(s.GetFloat("f", 1)));
        EXPECT_EQ(s.GetString("s"), bytes);
        EXPECT_FALSE(s.HasKey("gone"));
        EXPECT_EQ(s.GetString("kept"), "as it was");
    });
    // An empty batch is allowed and must leave the stored values alone.
    this->store->Write({}); // the store reopened above
    this->CheckNowAndAfterReopen([](KeyValueStore& s) { EXPECT_EQ(s.GetInt("i"), 8); });
}

} // namespace
