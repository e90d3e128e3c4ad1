// What only the file-backed store does: survive kills, set bad files aside, and keep the game
// running when nothing can be saved.
#include "engine/store/SqliteStore.h"

#include "support/AsUnprivilegedUser.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sched.h>
#include <sqlite3.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;
using skyreel_test::AsUnprivilegedUser;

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
        if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal")) {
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

// --- the write log (what tools/save_kill.py judges by) -------------------------------------

// The lines a store wrote to its log, read from the file.
std::vector<std::string> LogLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(SqliteStoreTest, WriteLogTellsEachWriteBeforeItAndItsOutcomeAfter) {
    const fs::path logFile = folder.path / "writes.log";
    const int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    store = SqliteStore::Open(folder.path);
    store->LogWritesTo(fd);
    store->SetInt("Mission", -3);
    store->SetFloat("GameTime", -0.0f);
    store->SetString("Name[1]", std::string("a b%\0\xff", 6));
    store->SetString("Empty", "");
    store->DeleteKey("Mission");
    store->Write({{"Best", 7}, {"Empty", {}}});
    store->LogWritesTo(-1);
    store->SetInt("NotLogged", 1);
    close(fd);
    EXPECT_EQ(LogLines(logFile),
              (std::vector<std::string>{
                  "write 1 int Mission -3", "saved 1", "write 2 float GameTime 80000000", "saved 2",
                  "write 3 string Name[1] a%20b%25%00%FF", "saved 3", "write 4 string Empty %",
                  "saved 4", "write 5 delete Mission", "saved 5",
                  // a batch: every row, then the transaction's outcome for each
                  "write 6 int Best 7", "write 7 delete Empty", "saved 6", "saved 7"}));
}

TEST_F(SqliteStoreTest, WriteLogSaysMemoryWhenTheRunSavesNothing) {
    WriteFile(folder.path / "blocker", "a file where a folder should be");
    const fs::path logFile = folder.path / "writes.log";
    const int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    testing::internal::CaptureStderr();
    store = SqliteStore::Open(folder.path / "blocker");
    testing::internal::GetCapturedStderr();
    store->LogWritesTo(fd);
    store->SetInt("Mission", 2);
    close(fd);
    EXPECT_EQ(LogLines(logFile), (std::vector<std::string>{"write 1 int Mission 2", "memory 1"}));
}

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

TEST_F(SqliteStoreTest, SaveWithAForeignLogIsMovedAsideExactlyAsItWas) {
    MakeSave();
    // Another program's database in WAL mode, its last transaction still in its -wal: beside the
    // save it reads as that program's tables.
    const fs::path other = folder.path / "other.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT);"
                               "INSERT INTO scores VALUES ('someone else');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    fs::copy_file(other.native() + "-wal", File().native() + "-wal");
    fs::copy_file(other.native() + "-shm", File().native() + "-shm");
    const std::string save = ReadFile(File()), wal = ReadFile(File().native() + "-wal");

    std::string errors = OpenCapturingErrors();

    std::vector<fs::path> copies = CorruptCopies(folder.path);
    ASSERT_EQ(copies.size(), 1u) << errors;
    // (Compared as booleans: the bytes would flood the log.) The -shm is only the log's
    // index, which any reader may rebuild: it goes along, whatever a reader left in it.
    EXPECT_TRUE(ReadFile(copies[0]) == save);
    EXPECT_TRUE(ReadFile(copies[0].native() + "-wal") == wal);
    EXPECT_TRUE(fs::exists(copies[0].native() + "-shm"));
    // Without the foreign log the moved file is still the player's save.
    fs::create_directory(folder.path / "alone");
    fs::copy_file(copies[0], folder.path / "alone" / "save.db");
    EXPECT_EQ(SqliteStore::Open(folder.path / "alone")->GetInt("Mission"), 3);
    // And the game goes on with a fresh store, no stale log beside it.
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Mission"));
    store->SetInt("Mission", 1);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 1);
}

TEST_F(SqliteStoreTest, WriteCutShortInRollbackModeIsRolledBackAndTheSaveKept) {
    // A save written where WAL was unavailable, killed in the middle of a large write: its
    // hot -journal holds the pages as they were at the last commit.
    Exec(File(), "PRAGMA journal_mode=DELETE; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL,"
                 " type INTEGER NOT NULL, value) WITHOUT ROWID; PRAGMA user_version=1;"
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199)"
                 " INSERT INTO kv SELECT 'key' || i, 3, printf('%.100c', 'v') FROM n;");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE kv SET value = printf('%.150c', 'w')",
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(File().native() + "-journal"));

    std::string errors = OpenCapturingErrors();

    EXPECT_EQ(errors, "");
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("key0"), std::string(100, 'v'));
    EXPECT_EQ(store->GetString("key199"), std::string(100, 'v'));
    EXPECT_TRUE(CorruptCopies(folder.path).empty());
}

TEST_F(SqliteStoreTest, EmptyDatabaseWithADamagedHeaderIsMovedAsideBeforeAnythingIsSaved) {
    // No tables, but a freelist that points past the file: only a full check sees it, and
    // unseen it would surface after the game had saved progress into the file.
    Exec(File(), "CREATE TABLE t (x); DROP TABLE t;");
    std::string bytes = ReadFile(File());
    ASSERT_GT(bytes.size(), 40u);
    bytes.replace(32, 4, std::string("\x05\x00\x00\x00", 4)); // first freelist trunk page
    WriteFile(File(), bytes);

    std::string errors = OpenCapturingErrors();

    ASSERT_EQ(CorruptCopies(folder.path).size(), 1u) << errors;
    EXPECT_TRUE(ReadFile(CorruptCopies(folder.path)[0]) == bytes);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("Mission", 2);
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 2);
    EXPECT_EQ(CorruptCopies(folder.path).size(), 1u);
}

TEST_F(SqliteStoreTest, SaveInAFormatThisGameCannotReadIsMovedAsideNotKeptForever) {
    MakeSave();
    std::string bytes = ReadFile(File());
    bytes.replace(44, 4, std::string("\x00\x00\x00\x05", 4)); // a schema format from the future
    WriteFile(File(), bytes);

    std::string errors = OpenCapturingErrors();

    // Left in place, it would refuse every later start the same way.
    ASSERT_EQ(CorruptCopies(folder.path).size(), 1u) << errors;
    EXPECT_TRUE(ReadFile(CorruptCopies(folder.path)[0]) == bytes);
    EXPECT_NE(errors.find("a form this game cannot read"), std::string::npos) << errors;
    EXPECT_TRUE(store->IsPersistent());
}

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
    MakeSave();
    {
        AsUnprivilegedUser user(folder.path);
        fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_EQ(faccessat(AT_FDCWD, folder.path.c_str(), W_OK, AT_EACCESS), -1)
            << "the folder must read as read-only";
        ASSERT_EQ(faccessat(AT_FDCWD, File().c_str(), R_OK, AT_EACCESS), 0)
            << "the save must stay readable (is the temp folder's parent open to every user?)";

        std::string errors = OpenCapturingErrors();

        EXPECT_NE(errors.find("not be saved"), std::string::npos) << errors;
        EXPECT_EQ(store->GetInt("Mission"), 3) << errors;
        EXPECT_EQ(store->GetString("AchievementsCache"), "a;b");
        ExpectWorksForThisRunOnly(*store);
        store.reset();
        fs::permissions(folder.path, fs::perms::owner_all);
    }
    store = SqliteStore::Open(folder.path);
    EXPECT_EQ(store->GetInt("Mission"), 3);
    EXPECT_FALSE(store->HasKey("a"));
}

// --- a full disk ---------------------------------------------------------------------------

// What a child process printed (stdout and stderr together) and its exit code.
struct ChildRun {
    int exitCode = -1;
    std::string out;
};

// Runs `body` in a forked child, so limits and mounts it sets end with it; `body` returns the
// child's exit code and reports facts on stdout.
ChildRun InChild(const std::function<int()>& body) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    close(pipeEnds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeEnds[0], buf, sizeof buf)) > 0)
        run.out.append(buf, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

constexpr int kUnavailable = 77;

// Two ways to run out of room without touching the machine's disks: a file-size limit on the
// process (writes past it fail with EFBIG; SIGXFSZ is ignored so they fail instead of killing
// it), or a small tmpfs of its own, filled up (ENOSPC), where this user may mount one.
struct Disk {
    const char* name;
    // In the child, before any file is made: makes `folder` this kind of disk.
    bool (*prepare)(const fs::path& folder);
    // Leaves about `room` bytes that files in `folder` can still grow by.
    bool (*fill)(const fs::path& folder, uintmax_t room);
};

bool Nothing(const fs::path&) {
    return true;
}

bool LimitFileSize(const fs::path& folder, uintmax_t room) {
    uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(largest + room), static_cast<rlim_t>(largest + room)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Writes one line to a /proc file.
bool WriteProc(const char* file, const std::string& line) {
    std::ofstream out(file);
    out << line;
    out.close();
    return bool(out);
}

constexpr const char* kNoPrivateMounts = "no private mounts here: / is not a mount point";

bool MountSmallTmpfs(const fs::path& folder) {
    // A private mount namespace, so the mount is the child's alone and goes when it exits. A user
    // who may not mount gets one inside a user namespace of its own, as root there.
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteProc("/proc/self/setgroups", "deny") ||
            !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // In a chroot "/" is no mount point, so no mount can be kept private: one made here would
        // show outside. Nobody, root included, gets this disk there.
        if (errno == EINVAL) std::printf("%s\n", kNoPrivateMounts);
        return false;
    }
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

bool FillTmpfs(const fs::path& folder, uintmax_t room) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return false;
    const uintmax_t free = static_cast<uintmax_t>(disk.f_bavail) * disk.f_frsize;
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (uintmax_t left = free > room ? free - room : 0; left >= block.size() && filler;
         left -= block.size())
        filler.write(block.data(), static_cast<std::streamsize>(block.size()));
    filler.close();
    return true;
}

class SqliteStoreFullDiskTest : public SqliteStoreTest, public testing::WithParamInterface<Disk> {
protected:
    fs::path Disk() const { return folder.path / "disk"; }
    void SetUp() override { fs::create_directory(Disk()); }
    // Runs `body` in a child on this kind of disk, after `before` made files on it.
    ChildRun OnDisk(const std::function<void()>& before, const std::function<int()>& body) {
        ChildRun run = InChild([&] {
            if (!GetParam().prepare(Disk())) return kUnavailable;
            before();
            return body();
        });
        return run;
    }
    // True when this kind of disk cannot be had here: for a user who may not mount (and has no
    // user namespaces), or in a chroot; root elsewhere, as in CI, always runs the test.
    bool Unavailable(const ChildRun& run) const {
        if (run.exitCode != kUnavailable) return false;
        if (run.out.find(kNoPrivateMounts) != std::string::npos) return true;
        if (geteuid() == 0) ADD_FAILURE() << "no " << GetParam().name << " for root";
        return geteuid() != 0;
    }
    static size_t Lines(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_P(SqliteStoreFullDiskTest, StillLoadsEveryValueAndSaysOnceThatNothingIsSaved) {
    ChildRun run = OnDisk(
        [&] {
            auto s = SqliteStore::Open(Disk());
            s->SetInt("Mission", 3);
            s->SetFloat("GameTime", 12.5f);
            s->SetString("AchievementsCache", "a;b");
        },
        [&] {
            if (!GetParam().fill(Disk(), 0)) return kUnavailable;
            auto s = SqliteStore::Open(Disk());
            std::printf("values: %d %g %s %s\n", s->GetInt("Mission"), s->GetFloat("GameTime"),
                        s->GetString("AchievementsCache").c_str(),
                        s->IsPersistent() ? "persistent" : "memory");
            s->SetInt("Mission", 4); // must not print another line
            std::printf("in memory: %d\n", s->GetInt("Mission"));
            return 0;
        });
    if (Unavailable(run)) GTEST_SKIP() << "no " << GetParam().name << " here: " << run.out;
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("values: 3 12.5 a;b memory\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("in memory: 4\n"), std::string::npos) << run.out;
    EXPECT_EQ(Lines(run.out, "skyreel:"), 1u) << run.out;
    EXPECT_EQ(Lines(run.out, "progress will not be saved this run (what was saved before is "
                             "loaded)"),
              1u)
        << run.out;
    // In the player's words, not the database's.
    EXPECT_TRUE(run.out.find("the disk is full") != std::string::npos ||
                run.out.find("size limit") != std::string::npos)
        << run.out;
    for (const char* jargon : {"readonly database", "disk I/O error", "SQL"})
        EXPECT_EQ(run.out.find(jargon), std::string::npos) << run.out;
}

TEST_P(SqliteStoreFullDiskTest, DiskFillingMidRunSaysSoOnceAndKeepsWhatWasSaved) {
    ChildRun run =
        OnDisk([] {},
               [&] {
                   auto s = SqliteStore::Open(Disk());
                   if (!s->IsPersistent()) return 1;
                   // The write log goes to the pipe the test reads (a pipe: no file-size limit).
                   s->LogWritesTo(1);
                   s->SetString("early", "kept");
                   // From here on the log can grow by a few pages only.
                   if (!GetParam().fill(Disk(), 24 * 1024)) return kUnavailable;
                   const std::string value(1000, 'v');
                   for (int i = 0; i < 400; ++i)
                       s->SetString("key" + std::to_string(i), value + std::to_string(i));
                   std::printf("last: %s\n", s->GetString("key399").substr(1000).c_str());
                   std::fflush(nullptr);
                   _exit(0); // as if killed: nothing closed or checkpointed
               });
    if (Unavailable(run)) GTEST_SKIP() << "no " << GetParam().name << " here: " << run.out;
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("last: 399\n"), std::string::npos) << run.out;
    EXPECT_EQ(Lines(run.out, "skyreel:"), 1u) << run.out;
    EXPECT_EQ(Lines(run.out, "could not save \""), 1u) << run.out;

    // Back on a disk with room (the tmpfs went with the child; the file-size limit too).
    if (fs::exists(Disk() / "save.db")) {
        store = SqliteStore::Open(Disk());
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetString("early"), "kept");
        // Whatever was saved is whole, and every write the log called saved is there: the
        // first 'write' line is "early", then key0, key1, ...
        for (int i = 0; i < 400; ++i) {
            if (store->HasKey("key" + std::to_string(i))) {
                EXPECT_EQ(store->GetString("key" + std::to_string(i)),
                          std::string(1000, 'v') + std::to_string(i));
            }
            const bool saved =
                run.out.find("\nsaved " + std::to_string(i + 2) + "\n") != std::string::npos;
            if (saved) {
                EXPECT_TRUE(store->HasKey("key" + std::to_string(i))) << i;
            }
        }
        EXPECT_NE(run.out.find("\nfailed "), std::string::npos) << "the disk never filled";
        EXPECT_TRUE(CorruptCopies(Disk()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, SqliteStoreFullDiskTest,
                         testing::Values(Disk{"FileSizeLimit", Nothing, LimitFileSize},
                                         Disk{"FullTmpfs", MountSmallTmpfs, FillTmpfs}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
