#include "engine/store/SqliteStore.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <iterator>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

// The OS error behind a failed read or write (it says more than SQLite's code for it, "disk I/O
// error"), or 0. Only asked for codes that come from the file system: for others the last OS
// error may be stale.
int OsError(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool fromFiles = primary == SQLITE_IOERR || primary == SQLITE_FULL ||
                           primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY ||
                           primary == SQLITE_PERM;
    return db && fromFiles ? sqlite3_system_errno(db) : 0;
}

// What went wrong, in the words of someone who only knows they were playing a game.
std::string InPlainWords(sqlite3* db, int rc) {
    switch (OsError(db, rc)) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EFBIG:
        return "the file has grown to the size limit set for the game";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "there is no permission to write there";
    case EIO:
        return "the disk reported a fault";
    default:
        break;
    }
    const int primary = rc & 0xff;
    switch (primary) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_READONLY:
        return "the file or its folder is read-only";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "there is no permission to write there";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another copy of the game is holding it";
    case SQLITE_CANTOPEN:
        return "it cannot be opened";
    case SQLITE_IOERR:
        switch (rc) {
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ:
            return "the disk could not read it";
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_TRUNCATE:
        case SQLITE_IOERR_SHMSIZE:
            // SQLite keeps no OS error for a failed commit: the player gets the likely causes.
            return "the disk refused to write it (it may be full or have turned read-only)";
        default:
            return "the disk refused to read or write it";
        }
    case SQLITE_NOMEM:
        return "the computer ran out of memory";
    case SQLITE_NOTADB:
        return "it is not a save file";
    case SQLITE_CORRUPT:
        return "it is damaged";
    case SQLITE_TOOBIG:
        return "the value is too big to save";
    case SQLITE_ERROR:
        return "it is in a form this game cannot read";
    default:
        return sqlite3_errstr(rc);
    }
}

// Failures that the player would call the same thing, for saying each once: a disk that fills
// fails with a short write first (SQLITE_FULL) and with ENOSPC or EFBIG after.
std::string FailureKind(sqlite3* db, int rc) {
    const int os = OsError(db, rc);
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || os == ENOSPC || os == EDQUOT || os == EFBIG) return "no room";
    if (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC) return "refused write";
    if (primary == SQLITE_READONLY || os == EROFS) return "read-only";
    return std::to_string(primary);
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

// The files SQLite keeps beside a database: the write-ahead log and its index, or the rollback
// journal where WAL is unavailable. A -wal or -journal holds committed or half-written changes.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// Picks "<file>.corrupt-<stamp>", adding "-2", "-3", ... rather than overwrite an earlier copy
// (or its sidecars) moved aside in the same second.
std::filesystem::path CorruptName(const std::filesystem::path& file) {
    std::string base = file.native() + ".corrupt-" + UtcStamp();
    std::filesystem::path candidate = base;
    auto taken = [](const std::filesystem::path& name) {
        if (Exists(name)) return true;
        for (const char* sidecar : kSidecars)
            if (Exists(WithSuffix(name, sidecar))) return true;
        return false;
    };
    for (int n = 2; taken(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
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

// A connection that only reads: the check's. It never writes the main file or the -wal and never
// checkpoints on close, so a file found to be no store can be moved aside exactly as it was.
struct Reader {
    sqlite3* db = nullptr;
    ~Reader() { sqlite3_close_v2(db); }
    int Open(const std::filesystem::path& file, const char* query) {
        sqlite3_close_v2(db);
        db = nullptr;
        int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // Another running copy of the game may hold a lock for a moment.
            sqlite3_busy_timeout(db, 2000);
        }
        return rc;
    }
};

// The write log's form of a key or string: printable ASCII as it is, every other byte (and '%')
// as %XX, so a line holds one token whatever the bytes.
std::string PercentEncoded(const std::string& bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (c > ' ' && c < 0x7f && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out.empty() ? "%" : out; // "%" alone: the empty string, still a token
}

// A float as the log writes it: its bit pattern in hex, so -0 and NaNs are told exactly.
std::string FloatBits(float value) {
    char bits[16];
    std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(value));
    return bits;
}

// One write(2) for the whole line where the kernel takes it so (it does for small writes to a
// file or pipe); the rest, if any, after.
void WholeLine(int fd, const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // a log that cannot be written is no reason to stop the game
        done += static_cast<size_t>(n);
    }
}

} // namespace

struct SqliteStore::Attempt {
    Outcome outcome;
    std::string reason;
    int code = SQLITE_OK; // SQLite's extended code, when it failed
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
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(file));
    auto memoryOnly = [&](const std::string& why) {
        store->FallBackToMemory(why);
        return std::move(store);
    };

    // --- the folder and the file's kind
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return memoryOnly("its folder cannot be made: " + ec.message());
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return memoryOnly("it is there but is not a file");
    if (ec && ec != std::errc::no_such_file_or_directory)
        return memoryOnly("it cannot be looked at: " + ec.message());

    // --- the check, read-only: what the file holds goes into the cache
    Attempt check = store->Inspect();
    if (check.outcome == Outcome::CannotSave) return memoryOnly(check.reason);
    if (check.outcome == Outcome::NotAStore) {
        store = std::unique_ptr<SqliteStore>(new SqliteStore(file));
        std::filesystem::path target = CorruptName(file);
        std::string error;
        if (!MoveAside(file, target, error)) {
            return memoryOnly(check.reason + ", and it could not be moved aside to " +
                              target.string() + ": " + error);
        }
        std::cerr << "skyreel: the save file " << file << " cannot be used (" << check.reason
                  << "); moved it to " << target << " and started a new one\n";
    }

    // --- writing: only a file that passed the check, or a new one
    Attempt writer = store->OpenForWriting();
    if (writer.outcome != Outcome::Ok) return memoryOnly(writer.reason);
    return store;
}

void SqliteStore::FallBackToMemory(const std::string& why) {
    std::cerr << "skyreel: cannot save to " << path << ": " << why
              << "; progress will not be saved this run"
              << (cache.Size() ? " (what was saved before is loaded)" : "") << "\n";
    CloseDatabase();
}

bool SqliteStore::MoveAside(const std::filesystem::path& file, const std::filesystem::path& target,
                            std::string& error) {
    // The sidecars go with the file, as they were: a stale -wal or -journal left beside the
    // fresh file would be replayed into it on the next open. What went is put back if any of
    // it cannot go, so the file and its log are never parted.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (!ec) moved.emplace_back(file, target);
    for (const char* sidecar : kSidecars) {
        if (ec) break;
        std::filesystem::path from = WithSuffix(file, sidecar);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(target, sidecar), ec);
        if (!ec) moved.emplace_back(from, WithSuffix(target, sidecar));
    }
    if (!ec) return true;
    error = ec.message();
    for (auto& [from, to] : moved)
        std::filesystem::rename(to, from, ec);
    return false;
}

SqliteStore::Attempt SqliteStore::Inspect() {
    if (!Exists(path)) return {Outcome::Ok, {}};
    bool had[std::size(kSidecars)];
    for (size_t i = 0; i < std::size(kSidecars); ++i)
        had[i] = Exists(WithSuffix(path, kSidecars[i]));
    const bool logged = had[0] || had[2];

    Reader reader;
    // Fills the cache from a fresh connection opened with these URI parameters.
    auto read = [&](const char* query) {
        cache = MemoryStore();
        int rc = reader.Open(path, query);
        if (rc == SQLITE_OK) return ReadAll(reader.db);
        const int os = reader.db ? sqlite3_system_errno(reader.db) : 0;
        if (os == EACCES || os == EPERM)
            return Attempt{Outcome::CannotSave, "there is no permission to read it", rc};
        // A file that is there but cannot be opened at all is as good as damaged to the game;
        // moving it aside keeps its bytes for whoever wants to look.
        return Attempt{Outcome::NotAStore, "it cannot be read: " + InPlainWords(reader.db, rc), rc};
    };

    // With no -wal or -journal beside it the main file holds everything, and reading it as
    // immutable needs no locks and makes no -shm, which a read-only folder or a full disk
    // refuses. With a log beside it, the log's changes are part of the save: SQLite reads them
    // through the -shm index (a reader may rebuild the index; it never writes the log or the
    // file).
    Attempt result = read(logged ? "mode=ro" : "immutable=1");
    if (result.code == SQLITE_READONLY_ROLLBACK) {
        // A hot rollback journal: a write was cut short where WAL is unavailable. Only a
        // connection that may write can roll it back, which puts the file back to its last
        // commit, as any open would; then it is read like any other.
        sqlite3* recover = nullptr;
        if (sqlite3_open_v2(path.c_str(), &recover, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(recover, "PRAGMA user_version", nullptr, nullptr, nullptr);
        sqlite3_close_v2(recover);
        result = read("mode=ro");
    }
    if (!logged && result.outcome == Outcome::NotAStore) {
        // Without locks, another copy of the game writing at that moment could make a whole
        // file look torn: judge it on a locked read before moving it aside.
        Attempt locked = read("mode=ro");
        if (locked.outcome != Outcome::CannotSave) result = locked;
    }
    const int failed = result.code & 0xff;
    const bool noRoomOrRight = failed == SQLITE_CANTOPEN || failed == SQLITE_READONLY ||
                               failed == SQLITE_IOERR || failed == SQLITE_FULL ||
                               failed == SQLITE_PERM;
    if (logged && result.outcome == Outcome::CannotSave && had[1] && noRoomOrRight) {
        // No room or no right to update the index: read the log itself, through the index
        // opened read-only. (Only as a fallback: a damaged index read this way makes SQLite
        // retry for seconds, where a writable one is simply rebuilt.)
        Attempt direct = read("mode=ro&readonly_shm=1");
        if (direct.outcome != Outcome::CannotSave) result = direct;
    }
    if (logged && result.outcome == Outcome::CannotSave) {
        // The log could not be read here. The main file alone is an older but whole state:
        // show that rather than nothing, and never judge the file on it, since the log may
        // hold what makes it whole.
        const std::string reason = result.reason;
        result = read("immutable=1");
        if (result.outcome == Outcome::Ok)
            result = {Outcome::CannotSave,
                      reason + " (the last run's final changes are not shown)"};
        else
            result = {Outcome::CannotSave, reason};
    }
    sqlite3_close_v2(reader.db);
    reader.db = nullptr;

    // Sidecars the check's reads made (an index, an empty log) are not part of what is moved.
    if (result.outcome == Outcome::NotAStore) {
        for (size_t i = 0; i < std::size(kSidecars); ++i) {
            std::filesystem::path made = WithSuffix(path, kSidecars[i]);
            std::error_code ec;
            if (!had[i] && Exists(made) &&
                (std::string(kSidecars[i]) == "-shm" || std::filesystem::file_size(made, ec) == 0))
                std::filesystem::remove(made, ec);
        }
    }
    return result;
}

SqliteStore::Attempt SqliteStore::ReadAll(sqlite3* reader) {
    // These queries are fixed: SQLITE_ERROR from them ("unsupported file format") is the file's
    // doing, and would be again on every start.
    auto failure = [&](const std::string& doing, int rc) {
        const bool unusable = IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
        return Attempt{unusable ? Outcome::NotAStore : Outcome::CannotSave,
                       doing + ": " + InPlainWords(reader, rc), rc};
    };
    int version = 0;
    {
        Statement query(reader, "PRAGMA user_version");
        if (query.Step() != SQLITE_ROW) return failure("reading it", query.rc);
        version = sqlite3_column_int(query.stmt, 0);
    }
    int objects = 0;
    {
        Statement query(reader, "SELECT count(*) FROM sqlite_master");
        if (query.Step() != SQLITE_ROW) return failure("reading it", query.rc);
        objects = sqlite3_column_int(query.stmt, 0);
    }
    // A torn or edited page may only show when the row on it is read; check the whole (small)
    // file now, while moving it aside is still an option. An empty file too: damage in its
    // header (a freelist pointing nowhere) would otherwise surface only after the game had
    // written progress into it.
    {
        Statement check(reader, "PRAGMA quick_check");
        if (check.Step() != SQLITE_ROW) return failure("checking it", check.rc);
        std::string verdict = ColumnText(check.stmt, 0);
        if (verdict != "ok") return {Outcome::NotAStore, "it is damaged: " + verdict};
    }
    if (version == 0 && objects == 0) return {Outcome::Ok, {}};
    if (version != kSchemaVersion) {
        return {Outcome::NotAStore, "it was made by another program or another version of the "
                                    "game (format " +
                                        std::to_string(version) + ", this game writes " +
                                        std::to_string(kSchemaVersion) + ")"};
    }

    Statement rows(reader, "SELECT key, type, value FROM kv");
    if (rows.rc != SQLITE_OK) {
        // SQLITE_ERROR here is "no such table" or "no such column": a foreign schema.
        bool foreign = IsDamage(rows.rc) || (rows.rc & 0xff) == SQLITE_ERROR;
        return {foreign ? Outcome::NotAStore : Outcome::CannotSave,
                foreign ? "it holds another program's tables"
                        : "reading it: " + InPlainWords(reader, rows.rc)};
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
    if (rows.rc != SQLITE_DONE) return failure("reading its values", rows.rc);
    return {Outcome::Ok, {}};
}

SqliteStore::Attempt SqliteStore::OpenForWriting() {
    auto failure = [&](int rc) { return Attempt{Outcome::CannotSave, InPlainWords(db, rc)}; };
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Durability: WAL with synchronous=FULL. Each commit appends the changed pages to the -wal
    // file and fsyncs it before returning, so a write survives the process being killed right
    // after (the bytes are already with the OS) and a power cut (they are on the disk). A
    // rollback journal costs two or three fsyncs per write (journal, database, journal delete);
    // the game makes many tiny writes, so one is better. synchronous=NORMAL would skip the
    // fsync and could lose the last writes on power loss. Where WAL is unavailable SQLite keeps
    // its rollback journal, which with FULL is just as durable, only slower.
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        if (mode.Step() != SQLITE_ROW) return failure(mode.rc);
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(rc);
    // Writing the version on every open doubles as the check that the file can be written
    // (read-only file or folder, full disk), found now rather than at the first lost write.
    const std::string setup = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                              "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                              "; COMMIT";
    if ((rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
        Attempt failed = failure(rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failed;
    }

    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)",
                            -1, &upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &erase, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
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
    const uint64_t write = LogIntent("int", key, std::to_string(value));
    if (!db) return LogOutcome(write, "memory");
    sqlite3_bind_int(upsert, 2, kInt);
    LogOutcome(write, Commit(upsert, key, sqlite3_bind_int(upsert, 3, value)) ? "saved" : "failed");
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    cache.SetFloat(key, value);
    const uint64_t write = LogIntent("float", key, FloatBits(value));
    if (!db) return LogOutcome(write, "memory");
    sqlite3_bind_int(upsert, 2, kFloat);
    LogOutcome(write,
               Commit(upsert, key, sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(value)))
                   ? "saved"
                   : "failed");
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache.SetString(key, value);
    const uint64_t write = LogIntent("string", key, PercentEncoded(value));
    if (!db) return LogOutcome(write, "memory");
    sqlite3_bind_int(upsert, 2, kString);
    // Explicit lengths: the bytes go in as they are, NULs and all.
    const bool saved = Commit(
        upsert, key,
        sqlite3_bind_text64(upsert, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    LogOutcome(write, saved ? "saved" : "failed");
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache.DeleteKey(key);
    const uint64_t write = LogIntent("delete", key);
    if (!db) return LogOutcome(write, "memory");
    LogOutcome(write, Commit(erase, key) ? "saved" : "failed");
}

uint64_t SqliteStore::LogIntent(const std::string& what, const std::string& key,
                                const std::string& value) {
    if (logFd < 0) return 0;
    const uint64_t write = ++logged;
    std::string line = "write " + std::to_string(write) + " " + what + " " + PercentEncoded(key);
    if (!value.empty()) line += " " + value;
    WholeLine(logFd, line + "\n");
    return write;
}

void SqliteStore::LogOutcome(uint64_t write, const char* outcome) {
    if (logFd < 0 || write == 0) return;
    WholeLine(logFd, std::string(outcome) + " " + std::to_string(write) + "\n");
}

bool SqliteStore::Commit(sqlite3_stmt* statement, const std::string& key, int valueBound) {
    // A value that failed to bind (too big) must not go in as NULL.
    int rc = valueBound;
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) ReportFailure(key, rc);
    // The bound buffers are the caller's; drop them before they go out of scope.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqliteStore::ReportFailure(const std::string& key, int rc) {
    // A full disk fails every write from then on: one line for each kind of failure, not
    // thousands a second.
    if (reportedFailures.insert(FailureKind(db, rc)).second) {
        std::cerr << "skyreel: could not save \"" << key << "\" to " << path << ": "
                  << InPlainWords(db, rc)
                  << "; it is kept for this run only, and later saves that fail this way "
                     "are not reported\n";
    }
}

int SqliteStore::Step(const StoreWrite& w) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(w.value) ? erase : upsert;
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&w.value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        rc = sqlite3_bind_int(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&w.value)) {
        sqlite3_bind_int(upsert, 2, kFloat);
        rc = sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(*f));
    } else if (const std::string* text = std::get_if<std::string>(&w.value)) {
        sqlite3_bind_int(upsert, 2, kString);
        rc = sqlite3_bind_text64(upsert, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(statement, 1, w.key.data(), w.key.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::Write(const std::vector<StoreWrite>& writes) {
    // The cache takes every value whatever the file does, as the single writes do.
    cache.Write(writes);
    // The log tells every row before the transaction and the batch's one outcome for each
    // after it.
    std::vector<uint64_t> logged;
    for (const StoreWrite& w : writes)
        logged.push_back(LogIntent(w));
    auto outcome = [&](const char* what) {
        for (uint64_t n : logged)
            LogOutcome(n, what);
    };
    if (!db || writes.empty()) return outcome("memory");
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::string failedKey = writes.front().key;
    for (size_t i = 0; rc == SQLITE_OK && i < writes.size(); ++i) {
        failedKey = writes[i].key;
        rc = Step(writes[i]);
        if (rc == SQLITE_OK && onBatchRowWritten) onBatchRowWritten(writes[i].key);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ReportFailure(failedKey, rc);
        // Nothing of the batch stays in the file; SQLite may have rolled back already.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    outcome(rc == SQLITE_OK ? "saved" : "failed");
}

uint64_t SqliteStore::LogIntent(const StoreWrite& w) {
    if (logFd < 0) return 0;
    if (const int* i = std::get_if<int>(&w.value))
        return LogIntent("int", w.key, std::to_string(*i));
    if (const float* f = std::get_if<float>(&w.value))
        return LogIntent("float", w.key, FloatBits(*f));
    if (const std::string* text = std::get_if<std::string>(&w.value))
        return LogIntent("string", w.key, PercentEncoded(*text));
    return LogIntent("delete", w.key);
}

} // namespace engine
