// The save store's open path on a save file (and, as the first byte says, a -wal, -shm and
// -journal beside it) made from the input. Beyond not crashing, it must keep its promises: a
// file it moves aside is byte for byte what was there, its -wal and -journal too, and its -shm
// goes with it; a file it keeps is
// still there; and a store it opened for writing takes a value that the next open reads back.
//
// Input: flags (bit 0: -wal, 1: -shm, 2: -journal), then the save's length (4 bytes, little
// end first) and bytes, then for each flagged sidecar its length and bytes; lengths are cut to
// what is left.
#include "engine/store/SqliteStore.h"
#include "fuzz/FuzzSupport.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace skyreel_fuzz;

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

struct Input {
    std::string save;
    std::string sidecars[3];
    bool has[3] = {false, false, false};
};

Input Split(const uint8_t* data, size_t size) {
    Input in;
    size_t at = 0;
    auto take = [&]() {
        uint32_t n = 0;
        for (int i = 0; i < 4 && at < size; ++i)
            n |= static_cast<uint32_t>(data[at++]) << (8 * i);
        size_t len = std::min<size_t>(n, size - at);
        std::string bytes(reinterpret_cast<const char*>(data + at), len);
        at += len;
        return bytes;
    };
    const uint8_t flags = size ? data[at++] : 0;
    in.save = take();
    for (int i = 0; i < 3; ++i)
        if (flags & (1 << i)) {
            in.has[i] = true;
            in.sidecars[i] = take();
        }
    return in;
}

std::string Join(const Input& in) {
    auto length = [](const std::string& s) {
        std::string n(4, '\0');
        for (int i = 0; i < 4; ++i)
            n[i] = static_cast<char>((s.size() >> (8 * i)) & 0xff);
        return n + s;
    };
    std::string out(
        1, static_cast<char>((in.has[0] ? 1 : 0) | (in.has[1] ? 2 : 0) | (in.has[2] ? 4 : 0)));
    out += length(in.save);
    for (int i = 0; i < 3; ++i)
        if (in.has[i]) out += length(in.sidecars[i]);
    return out;
}

// The save and its sidecars as they are in `folder` now.
Input Snapshot(const fs::path& folder) {
    Input in;
    in.save = ReadFile(folder / "save.db");
    for (int i = 0; i < 3; ++i) {
        fs::path file = folder / (std::string("save.db") + kSidecars[i]);
        if ((in.has[i] = fs::exists(file))) in.sidecars[i] = ReadFile(file);
    }
    return in;
}

void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void WriteSeeds(const fs::path& dir) {
    int n = 0;
    auto seed = [&](const Input& in) {
        WriteFile(dir / ("seed-" + std::to_string(n++)), Join(in));
    };
    auto fill = [](engine::SqliteStore& s) {
        s.SetInt("Mission", 3);
        s.SetFloat("GameTime", 12.5f);
        s.SetString("AchievementsCache", "a;b");
        s.SetString("Status[Mission4]", std::string(300, 's'));
    };
    const fs::path folder = Scratch() / "seed";
    // A closed save: the main file holds everything.
    Reset();
    fill(*engine::SqliteStore::Open(folder));
    seed(Snapshot(folder));
    // A save still open: its last writes are in the -wal, indexed in the -shm.
    Reset();
    {
        auto s = engine::SqliteStore::Open(folder);
        fill(*s);
        s->DeleteKey("GameTime");
        seed(Snapshot(folder));
    }
    // Another program's database, and one in rollback mode cut short with a hot journal.
    Reset();
    fs::create_directories(folder);
    Exec(folder / "save.db", "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x');");
    seed(Snapshot(folder));
    Reset();
    fs::create_directories(folder);
    Exec(folder / "save.db",
         "PRAGMA journal_mode=DELETE; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type "
         "INTEGER NOT NULL, value) WITHOUT ROWID; PRAGMA user_version=1; INSERT INTO kv VALUES "
         "('Mission', 1, 3), ('Name', 3, 'pilot'), ('GameTime', 2, 1095237632);");
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open((folder / "save.db").c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE kv SET value = 4 WHERE type = 1",
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    seed(Snapshot(folder));
    seed(Input{"not a save at all", {}, {}});
    Reset();
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal"))
            found.push_back(entry.path());
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Silence();
    SetupModes(WriteSeeds, [] {
        return std::set<std::string>{std::string("SQLite format 3\0", 16),
                                     "\x37\x7f\x06\x82",                 // a WAL header's magic
                                     "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", // a journal's
                                     "kv",
                                     "key",
                                     "type",
                                     "value",
                                     "user_version",
                                     "CREATE TABLE",
                                     "WITHOUT ROWID"};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reset();
    const fs::path folder = Scratch() / "save";
    const Input in = Split(data, size);
    WriteFile(folder / "save.db", in.save);
    for (int i = 0; i < 3; ++i)
        if (in.has[i]) WriteFile(folder / (std::string("save.db") + kSidecars[i]), in.sidecars[i]);

    auto store = engine::SqliteStore::Open(folder);
    store->GetInt("Mission");
    store->GetString("AchievementsCache");

    std::vector<fs::path> moved = MovedAside(folder);
    if (moved.size() > 1) Fail("more than one copy moved aside");
    if (moved.empty() && !fs::exists(folder / "save.db")) Fail("the save is gone");
    // (Rolling back a hot journal rewrites the file before it is judged.)
    if (!moved.empty() && !in.has[2]) {
        if (ReadFile(moved[0]) != in.save) Fail("the file moved aside is not what was there");
        for (int i = 0; i < 3; ++i) {
            fs::path sidecar = moved[0].string() + kSidecars[i];
            if (in.has[i] != fs::exists(sidecar))
                Fail(std::string("a ") + kSidecars[i] + " lost or made");
            // The -shm is an index of the -wal that any reader may rebuild.
            if (in.has[i] && i != 1 && ReadFile(sidecar) != in.sidecars[i])
                Fail(std::string("the ") + kSidecars[i] + " moved aside is not what was there");
        }
    }

    if (!store->IsPersistent()) return 0;
    store->SetInt("fuzz", 12345);
    store.reset();
    store = engine::SqliteStore::Open(folder);
    if (store->GetInt("fuzz") != 12345) Fail("a value written after the open was not read back");
    if (MovedAside(folder).size() != moved.size()) Fail("the store's own file was moved aside");
    return 0;
}
