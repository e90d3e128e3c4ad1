#include "engine/store/SqliteStore.h"

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine {

namespace {

// Written to user_version when the file is created; any other value (0 with tables in it, or a
// number from some other program) marks a file this store did not make.
constexpr int kSchemaVersion = 1;

// The value column has no declared type on purpose: that gives it BLOB affinity, so SQLite
// stores exactly what is bound. A declared type such as ANY or NUMERIC would turn the string
// "123" into the integer 123.
// Floats are stored as their 32-bit pattern (0 ... 2^32-1) in the integer form, not as REAL:
// SQLite binds NaN as NULL and may keep integral REALs as integers, which loses -0.
constexpr const char* kCreateSchema = "CREATE TABLE IF NOT EXISTS kv ("
                                      " key TEXT PRIMARY KEY NOT NULL,"
                                      " type INTEGER NOT NULL," // ValueType
                                      " value"
                                      ") WITHOUT ROWID";

enum ValueType : int { kInt = 1, kFloat = 2, kString = 3 };

enum class Outcome {
    Ok,
    NotAStore,  // move the file aside and start afresh
    CannotSave, // keep the file as it is; run from memory with whatever was loaded
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.native() + suffix);
}

// Picks "<file>.corrupt-<stamp>", adding "-2", "-3", ... rather than overwrite an earlier copy
// moved aside in the same second.
std::filesystem::path CorruptName(const std::filesystem::path& file) {
    std::string base = file.native() + ".corrupt-" + UtcStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate) ||
                    std::filesystem::exists(WithSuffix(candidate, "-wal"));
         ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// The sidecars move too: a stale -wal or -journal left beside the fresh file would be replayed
// into it on the next open. The -shm is only an index of the -wal and is rebuilt.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& target,
               std::string& error) {
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    for (const char* sidecar : {"-wal", "-journal"}) {
        if (ec) break;
        std::filesystem::path from = WithSuffix(file, sidecar);
        if (std::filesystem::exists(from, ec)) {
            std::filesystem::rename(from, WithSuffix(target, sidecar), ec);
        }
    }
    if (ec) {
        error = ec.message();
        return false;
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

// "file:" URI for a path, percent-encoding everything but unreserved characters and '/'.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.native()) {
        if (std::isalnum(c) || (c && std::strchr("/-._~", c))) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Owns a prepared statement for the scope of one open-time query.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) {
        rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // SQLITE_ROW, SQLITE_DONE, or the error; after a failed prepare, that error.
    int Step() { return stmt ? (rc = sqlite3_step(stmt)) : rc; }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// A stored value as a person reading the save would write it, for messages.
std::string Describe(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return "the real number " + ColumnText(stmt, column);
    case SQLITE_TEXT:
        return "the text \"" + ColumnText(stmt, column) + "\"";
    case SQLITE_NULL:
        return "NULL";
    default:
        return "a blob of " + std::to_string(sqlite3_column_bytes(stmt, column)) + " bytes";
    }
}

} // namespace

struct SqliteStore::Attempt {
    Outcome outcome;
    std::string reason;
};

SqliteStore::SqliteStore(std::filesystem::path path) : path(std::move(path)) {}

SqliteStore::~SqliteStore() {
    CloseDatabase();
}

void SqliteStore::CloseDatabase() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    upsert = erase = nullptr;
    // In WAL mode the last connection to close checkpoints and removes the -wal file.
    sqlite3_close_v2(db);
    db = nullptr;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               const std::string& fileName) {
    const std::filesystem::path file = folder / fileName;
    auto memoryOnly = [&](std::unique_ptr<SqliteStore> store, const std::string& why) {
        std::cerr << "skyreel: cannot save to " << file << ": " << why
                  << "; progress will not be saved this run\n";
        store->CloseDatabase();
        return store;
    };
    auto fresh = [&] { return std::unique_ptr<SqliteStore>(new SqliteStore(file)); };

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return memoryOnly(fresh(), "cannot create folder " + folder.string() + ": " + ec.message());
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        return memoryOnly(fresh(), "it exists and is not a regular file");
    }

    for (int tries = 0;; ++tries) {
        std::unique_ptr<SqliteStore> store = fresh();
        Attempt attempt = store->TryOpen(false);
        switch (attempt.outcome) {
        case Outcome::Ok:
            return store;
        case Outcome::CannotSave:
            // Read-write may fail where reading works, e.g. a read-only folder in which the
            // -wal and -shm sidecars cannot be created. Show the player what was earned anyway.
            if (std::filesystem::exists(file, ec)) {
                std::unique_ptr<SqliteStore> reader = fresh();
                if (reader->TryOpen(true).outcome == Outcome::Ok) store = std::move(reader);
            }
            return memoryOnly(std::move(store), attempt.reason);
        case Outcome::NotAStore:
            break;
        }
        store.reset(); // closes the file before it is moved
        if (tries > 0)
            return memoryOnly(fresh(), "a new store is not valid either: " + attempt.reason);
        std::filesystem::path target = CorruptName(file);
        std::string error;
        if (!MoveAside(file, target, error)) {
            return memoryOnly(fresh(), attempt.reason + ", and it could not be moved aside to " +
                                           target.string() + ": " + error);
        }
        std::cerr << "skyreel: save file " << file << " is not a valid store (" << attempt.reason
                  << "); moved it to " << target << " and started a new one\n";
    }
}

SqliteStore::Attempt SqliteStore::TryOpen(bool readOnly) {
    auto sqliteError = [&](const std::string& doing, int rc) {
        return Attempt{IsDamage(rc) ? Outcome::NotAStore : Outcome::CannotSave,
                       doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
    };

    const bool existed = std::filesystem::exists(path);
    int rc = SQLITE_OK;
    if (!readOnly) {
        rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (std::filesystem::exists(WithSuffix(path, "-wal"))) {
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    } else {
        // Even reading a WAL-mode file needs a -shm beside it, which a read-only folder refuses.
        // With no -wal there is nothing beyond the main file, so reading it as immutable (no
        // locks, no sidecars) sees everything.
        rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK) {
        // A file that is there but cannot be opened at all is as good as damaged to the game;
        // moving it aside keeps its bytes for whoever wants to look.
        Attempt failed{existed ? Outcome::NotAStore : Outcome::CannotSave,
                       std::string(existed ? "unreadable: " : "cannot create: ") +
                           sqlite3_errmsg(db)};
        return failed;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another running copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);

    int version = 0;
    {
        Statement query(db, "PRAGMA user_version");
        if (query.Step() != SQLITE_ROW) return sqliteError("reading its version", query.rc);
        version = sqlite3_column_int(query.stmt, 0);
    }
    int objects = 0;
    {
        Statement query(db, "SELECT count(*) FROM sqlite_master");
        if (query.Step() != SQLITE_ROW) return sqliteError("reading its schema", query.rc);
        objects = sqlite3_column_int(query.stmt, 0);
    }
    const bool empty = version == 0 && objects == 0;
    if (!empty && version != kSchemaVersion) {
        return {Outcome::NotAStore, "schema version " + std::to_string(version) + ", expected " +
                                        std::to_string(kSchemaVersion)};
    }

    if (!empty) {
        // A torn or edited page may only show when the row on it is read; check the whole
        // (small) file now, while moving it aside is still an option.
        Statement check(db, "PRAGMA quick_check");
        if (check.Step() != SQLITE_ROW) return sqliteError("checking it", check.rc);
        std::string verdict = ColumnText(check.stmt, 0);
        if (verdict != "ok") return {Outcome::NotAStore, "damaged: " + verdict};

        Statement rows(db, "SELECT key, type, value FROM kv");
        if (rows.rc != SQLITE_OK) {
            // SQLITE_ERROR here is "no such table" or "no such column": a foreign schema.
            bool foreign = IsDamage(rows.rc) || (rows.rc & 0xff) == SQLITE_ERROR;
            return {foreign ? Outcome::NotAStore : Outcome::CannotSave,
                    std::string("wrong schema: ") + sqlite3_errmsg(db)};
        }
        while (rows.Step() == SQLITE_ROW) {
            sqlite3_stmt* row = rows.stmt;
            std::string key = ColumnText(row, 0);
            int type = sqlite3_column_int(row, 1);
            int storage = sqlite3_column_type(row, 2);
            sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (type == kInt && storage == SQLITE_INTEGER &&
                number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                cache.SetInt(key, static_cast<int>(number));
            } else if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
                       number <= std::numeric_limits<uint32_t>::max()) {
                cache.SetFloat(key, std::bit_cast<float>(static_cast<uint32_t>(number)));
            } else if (type == kString && storage == SQLITE_TEXT) {
                cache.SetString(key, ColumnText(row, 2));
            } else {
                // An edited file: this key alone reads as missing; the file keeps the row until
                // the game writes or deletes the key.
                std::cerr << "skyreel: save file " << path << ": key \"" << key << "\" holds "
                          << Describe(row, 2) << ", not a valid "
                          << (type == kInt      ? "32-bit integer"
                              : type == kFloat  ? "float bit pattern"
                              : type == kString ? "string"
                                                : "value (type " + std::to_string(type) + ")")
                          << "; reading it as missing\n";
            }
        }
        if (rows.rc != SQLITE_DONE) return sqliteError("reading its values", rows.rc);
    }

    if (readOnly) return {Outcome::Ok, {}};

    // Durability: WAL with synchronous=FULL. Each commit appends the changed pages to the -wal
    // file and fsyncs it before returning, so a write survives the process being killed right
    // after (the bytes are already with the OS) and a power cut (they are on the disk). A
    // rollback journal costs two or three fsyncs per write (journal, database, journal delete);
    // the game makes many tiny writes, so one is better. synchronous=NORMAL would skip the
    // fsync and could lose the last writes on power loss. Where WAL is unavailable SQLite keeps
    // its rollback journal, which with FULL is just as durable, only slower.
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        if (mode.Step() != SQLITE_ROW) return sqliteError("setting its journal", mode.rc);
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        return sqliteError("setting synchronous writes", rc);
    }
    // Writing the version on every open doubles as the check that the file can be written
    // (read-only file or folder), found now rather than at the first lost write.
    const std::string setup = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                              "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                              "; COMMIT";
    if ((rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
        Attempt failed = sqliteError("writing to it", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failed;
    }

    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)",
                            -1, &upsert, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &erase, nullptr);
    }
    if (rc != SQLITE_OK) return sqliteError("preparing writes", rc);
    return {Outcome::Ok, {}};
}

bool SqliteStore::HasKey(const std::string& key) {
    return cache.HasKey(key);
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
    return cache.GetInt(key, defaultValue);
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) {
    return cache.GetFloat(key, defaultValue);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) {
    return cache.GetString(key, defaultValue);
}

// Every write is one autocommit statement, hence its own transaction. The cache takes the value
// even when the file refuses it, so the run stays consistent with what the player just did.

void SqliteStore::SetInt(const std::string& key, int value) {
    cache.SetInt(key, value);
    if (!db) return;
    sqlite3_bind_int(upsert, 2, kInt);
    Commit(upsert, key, sqlite3_bind_int(upsert, 3, value));
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    cache.SetFloat(key, value);
    if (!db) return;
    sqlite3_bind_int(upsert, 2, kFloat);
    Commit(upsert, key, sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(value)));
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache.SetString(key, value);
    if (!db) return;
    sqlite3_bind_int(upsert, 2, kString);
    // Explicit lengths: the bytes go in as they are, NULs and all.
    Commit(upsert, key,
           sqlite3_bind_text64(upsert, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache.DeleteKey(key);
    if (!db) return;
    Commit(erase, key);
}

void SqliteStore::Commit(sqlite3_stmt* statement, const std::string& key, int valueBound) {
    // A value that failed to bind (too big) must not go in as NULL.
    int rc = valueBound;
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        std::cerr << "skyreel: could not save key \"" << key << "\" to " << path << ": "
                  << sqlite3_errmsg(db) << "; the value is kept for this run only\n";
    }
    // The bound buffers are the caller's; drop them before they go out of scope.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace engine
