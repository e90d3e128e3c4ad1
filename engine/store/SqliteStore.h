// The game's save: a KeyValueStore kept in one SQLite file, every write its own durable
// transaction, every read served from an in-memory copy loaded at open.
#pragma once

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
public:
    // Opens (creating folders and file as needed) <folder>/<fileName>. A file that is not a valid
    // store (not a database, damaged, a foreign schema, unreadable) is moved aside as
    // "<fileName>.corrupt-<UTC YYYYMMDD-HHMMSS>" (its -wal, -shm and -journal go with it), reported
    // on stderr in one line naming both files, and a fresh store is created so the game starts.
    // The check reads without writing, so what is moved aside is byte for byte what was there.
    // When nothing can be written (folder cannot be created, read-only, a full disk), the
    // problem is reported once and the store keeps values for this run only; whatever the file
    // held is still loaded. Never returns null.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             const std::string& fileName = "save.db");
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // One transaction: a process killed anywhere in it leaves the file as it was before.
    void Write(const std::vector<StoreWrite>& writes) override;

    // Called after each row of a Write reaches the file and before the commit: a seam for
    // tests that stop the process in the middle of one.
    std::function<void(const std::string& key)> onBatchRowWritten;

    // False when this store fell back to memory and the run's progress will not be saved.
    bool IsPersistent() const { return db != nullptr; }
    const std::filesystem::path& Path() const { return path; }

    // For tools that check what reaches the disk (tools/save_kill.py): from now on every write
    // is told on the file descriptor `fd`, one line before it is committed ("write <n> int <key>
    // <value>", "write <n> float <key> <bit pattern in hex>", "write <n> string <key> <value>",
    // "write <n> delete <key>") and one after it: "saved <n>", "failed <n>", or "memory <n>" when
    // this run saves nothing. Keys and strings are percent-encoded (every byte outside '!'..'~',
    // and '%'). Each line is one write(2), made after SQLite returned, so a "saved" line is only
    // ever seen for a commit that is done. A Write batch tells all its rows first, then its one
    // outcome for each. -1 stops it; the descriptor stays the caller's.
    void LogWritesTo(int fd) { logFd = fd; }

private:
    explicit SqliteStore(std::filesystem::path path);
    struct Attempt;
    // The check: reads the file, if there is one, on a connection that writes nothing and loads
    // its values into the cache.
    Attempt Inspect();
    // The version, the schema, the integrity and every row, read into the cache.
    Attempt ReadAll(sqlite3* reader);
    // The connection for writes, on a file that passed the check or a new one.
    Attempt OpenForWriting();
    // Moves the file and its sidecars to `target`, all of them or none.
    static bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& target,
                          std::string& error);
    // Reports once why nothing will be saved; the store goes on from its cache.
    void FallBackToMemory(const std::string& why);
    void CloseDatabase();
    // Binds the key and runs the prepared upsert or delete; valueBound is the result of binding
    // the value (0 = SQLITE_OK). Reports a failure on stderr.
    // Returns whether the file took it.
    bool Commit(sqlite3_stmt* statement, const std::string& key, int valueBound = 0);
    // The write log's two lines; LogIntent returns the write's number, 0 when nothing is
    // logged.
    uint64_t LogIntent(const std::string& what, const std::string& key,
                       const std::string& value = {});
    uint64_t LogIntent(const StoreWrite& write);
    void LogOutcome(uint64_t write, const char* outcome);
    // Binds and steps one change (not committed on its own inside a transaction); SQLite's code.
    int Step(const StoreWrite& write);
    // Says once per kind of failure that `key` could not be saved.
    void ReportFailure(const std::string& key, int rc);

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    // Write-through copy of the whole file: some screens read keys many times per frame, and
    // the file is only ever changed by this store.
    MemoryStore cache;
    // The kinds of write failure already reported ("the disk is full"), each said once.
    std::set<std::string> reportedFailures;
    int logFd = -1;
    uint64_t logged = 0;
};

} // namespace engine
