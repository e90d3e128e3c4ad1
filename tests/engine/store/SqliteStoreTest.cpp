// What only the file-backed store does: survive kills, set bad files aside, and keep the game
// running when nothing can be saved.
#include "engine/store/SqliteStore.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file directly, as a player editing the save by hand would.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// "save.db.corrupt-YYYYMMDD-HHMMSS"
bool IsStampedCopyName(const std::string& name) {
    const std::string prefix = "save.db.corrupt-";
    const std::string stamp = name.substr(std::min(prefix.size(), name.size()));
    if (!name.starts_with(prefix) || stamp.size() != 15 || stamp[8] != '-') return false;
    for (size_t i = 0; i < stamp.size(); ++i) {
        if (i != 8 && !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    }
    return true;
}

class SqliteStoreTest : public testing::Test {
protected:
    fs::path File() const { return folder.path / "save.db"; }

    // Opens the save and returns what it said on stderr.
    std::string OpenCapturingErrors() {
        store.reset();
        testing::internal::CaptureStderr();
        store = SqliteStore::Open(folder.path);
        return testing::internal::GetCapturedStderr();
    }

    // A store file holding a few values, closed.
    void MakeSave() {
        auto s = SqliteStore::Open(folder.path);
        s->SetInt("Mission", 3);
        s->SetFloat("GameTime", 12.5f);
        s->SetString("AchievementsCache", "a;b");
    }

    skyreel_test::TempFolder folder;
    std::unique_ptr<SqliteStore> store;
};

// --- durability ---------------------------------------------------------------------------

struct ChildEnd {
    const char* name;
    bool killed; // SIGKILL right after the write returns, else _exit(0) with the store open
};

class SqliteStoreDurabilityTest : public SqliteStoreTest,
                                  public testing::WithParamInterface<ChildEnd> {};

TEST_P(SqliteStoreDurabilityTest, WriteSurvivesTheProcessDyingRightAfterTheCallReturns) {
    MakeSave();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructors run past this point: the store is never closed or checkpointed.
        auto s = SqliteStore::Open(folder.path);
        s->SetInt("Mission", 4);
        s->SetString("Status[Mission4]", "written last");
        s->DeleteKey("GameTime");
        if (GetParam().killed) raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (GetParam().killed) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 4);
    EXPECT_EQ(store->GetString("Status[Mission4]"), "written last");
    EXPECT_FALSE(store->HasKey("GameTime"));
    EXPECT_EQ(store->GetString("AchievementsCache"), "a;b");
}

INSTANTIATE_TEST_SUITE_P(ChildEnds, SqliteStoreDurabilityTest,
                         testing::Values(ChildEnd{"Killed", true}, ChildEnd{"Exited", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- files that are not a store ------------------------------------------------------------

TEST_F(SqliteStoreTest, GarbageFileIsMovedAsideIntactAndAFreshStoreWorks) {
    const std::string garbage = "this is not a database\x01\x02\xff" + std::string(5000, 'g');
    WriteFile(File(), garbage);

    std::string errors = OpenCapturingErrors();

    std::vector<fs::path> copies = CorruptCopies(folder.path);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(IsStampedCopyName(copies[0].filename().string())) << copies[0];
    EXPECT_EQ(ReadFile(copies[0]), garbage);
    // One line that names both files.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
    EXPECT_NE(errors.find(copies[0].string()), std::string::npos) << errors;

    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Mission"));
    store->SetInt("Mission", 2);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 2);
    EXPECT_EQ(CorruptCopies(folder.path).size(), 1u);
}

TEST_F(SqliteStoreTest, SecondBadFileInTheSameSecondDoesNotOverwriteTheFirstCopy) {
    WriteFile(File(), "first garbage");
    OpenCapturingErrors();
    store.reset();
    WriteFile(File(), "second garbage");
    OpenCapturingErrors();

    std::vector<fs::path> copies = CorruptCopies(folder.path);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {ReadFile(copies[0]), ReadFile(copies[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

struct ForeignFile {
    const char* name;
    const char* sql;
};

class SqliteStoreForeignFileTest : public SqliteStoreTest,
                                   public testing::WithParamInterface<ForeignFile> {};

TEST_P(SqliteStoreForeignFileTest, ValidDatabaseThatIsNotAStoreIsMovedAside) {
    Exec(File(), GetParam().sql);
    const std::string original = ReadFile(File());

    std::string errors = OpenCapturingErrors();

    std::vector<fs::path> copies = CorruptCopies(folder.path);
    ASSERT_EQ(copies.size(), 1u) << errors;
    EXPECT_EQ(ReadFile(copies[0]), original);
    EXPECT_NE(errors.find(copies[0].string()), std::string::npos) << errors;
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Mission"));
    store->SetInt("Mission", 1);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, SqliteStoreForeignFileTest,
    testing::Values(
        ForeignFile{"OtherProgramsTable", "CREATE TABLE scores (name TEXT, points INTEGER);"},
        ForeignFile{"OurVersionNoTable",
                    "CREATE TABLE scores (name TEXT); PRAGMA user_version = 1;"},
        ForeignFile{"OurVersionWrongColumns",
                    "CREATE TABLE kv (key TEXT PRIMARY KEY, data BLOB); PRAGMA user_version = 1;"},
        ForeignFile{"OtherVersion", "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type "
                                    "INTEGER, value); PRAGMA user_version = 7;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, TruncatedSaveIsMovedAside) {
    {
        auto s = SqliteStore::Open(folder.path);
        for (int i = 0; i < 500; ++i)
            s->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    fs::resize_file(File(), fs::file_size(File()) / 2);

    std::string errors = OpenCapturingErrors();

    EXPECT_EQ(CorruptCopies(folder.path).size(), 1u) << errors;
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("key0"));
}

// --- values that are not valid ---------------------------------------------------------------

struct BadRow {
    const char* name;
    const char* update; // SQL run on the file; leaves the bad value in row "Bad"
};

class SqliteStoreBadValueTest : public SqliteStoreTest,
                                public testing::WithParamInterface<BadRow> {};

TEST_P(SqliteStoreBadValueTest, ReadsAsMissingForThatKeyOnlyAndStaysInTheFile) {
    MakeSave();
    {
        auto s = SqliteStore::Open(folder.path);
        s->SetInt("Bad", 1);
    }
    Exec(File(), GetParam().update);

    std::string errors = OpenCapturingErrors();

    EXPECT_FALSE(store->HasKey("Bad"));
    EXPECT_EQ(store->GetInt("Bad", -1), -1);
    EXPECT_EQ(store->GetFloat("Bad", -1), -1.0f);
    EXPECT_EQ(store->GetString("Bad", "d"), "d");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
    EXPECT_NE(errors.find("\"Bad\""), std::string::npos) << errors;
    // Nothing else is lost and the file is not set aside for one bad value.
    EXPECT_EQ(store->GetInt("Mission"), 3);
    EXPECT_EQ(store->GetFloat("GameTime"), 12.5f);
    EXPECT_TRUE(CorruptCopies(folder.path).empty());
    // The bad row is kept until the game writes the key again.
    EXPECT_NE(OpenCapturingErrors().find("\"Bad\""), std::string::npos);
    EXPECT_FALSE(store->HasKey("Bad"));
    store->SetInt("Bad", 5);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Bad"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SqliteStoreBadValueTest,
    testing::Values(
        BadRow{"IntAbove32Bits", "UPDATE kv SET value = 1099511627776 WHERE key = 'Bad'"},
        BadRow{"IntBelow32Bits", "UPDATE kv SET value = -2147483649 WHERE key = 'Bad'"},
        BadRow{"IntAsText", "UPDATE kv SET value = 'twelve' WHERE key = 'Bad'"},
        BadRow{"FloatBitsNegative", "UPDATE kv SET type = 2, value = -1 WHERE key = 'Bad'"},
        BadRow{"FloatBitsAbove32", "UPDATE kv SET type = 2, value = 4294967296 WHERE key = 'Bad'"},
        BadRow{"FloatAsReal", "UPDATE kv SET type = 2, value = 2.5 WHERE key = 'Bad'"},
        BadRow{"StringAsNull", "UPDATE kv SET type = 3, value = NULL WHERE key = 'Bad'"},
        BadRow{"UnknownType", "UPDATE kv SET type = 9 WHERE key = 'Bad'"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- nowhere to save ---------------------------------------------------------------------------

void ExpectWorksForThisRunOnly(SqliteStore& s) {
    EXPECT_FALSE(s.IsPersistent());
    s.SetInt("a", 1);
    s.SetFloat("b", 2.5f);
    s.SetString("c", "x");
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_EQ(s.GetFloat("b"), 2.5f);
    EXPECT_EQ(s.GetString("c"), "x");
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
}

TEST_F(SqliteStoreTest, FolderThatCannotBeCreatedFallsBackToMemory) {
    WriteFile(folder.path / "blocker", "a file where a folder should be");
    testing::internal::CaptureStderr();
    store = SqliteStore::Open(folder.path / "blocker" / "skyreel");
    std::string errors = testing::internal::GetCapturedStderr();

    ExpectWorksForThisRunOnly(*store);
    EXPECT_NE(errors.find("not be saved"), std::string::npos) << errors;
    EXPECT_EQ(ReadFile(folder.path / "blocker"), "a file where a folder should be");
}

TEST_F(SqliteStoreTest, SavePathThatIsAFolderFallsBackToMemoryAndIsLeftAlone) {
    fs::create_directory(File());
    WriteFile(File() / "inside", "keep");

    std::string errors = OpenCapturingErrors();

    ExpectWorksForThisRunOnly(*store);
    EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
    EXPECT_EQ(ReadFile(File() / "inside"), "keep");
    EXPECT_TRUE(CorruptCopies(folder.path).empty());
}

TEST_F(SqliteStoreTest, ReadOnlyFolderKeepsTheSavedValuesReadableButSavesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    MakeSave();
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);

    std::string errors = OpenCapturingErrors();

    EXPECT_NE(errors.find("not be saved"), std::string::npos) << errors;
    EXPECT_EQ(store->GetInt("Mission"), 3) << errors;
    EXPECT_EQ(store->GetString("AchievementsCache"), "a;b");
    ExpectWorksForThisRunOnly(*store);
    store.reset();
    fs::permissions(folder.path, fs::perms::owner_all);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 3);
    EXPECT_FALSE(store->HasKey("a"));
}

} // namespace
