// A disk that turns read-only under a running game (the kernel remounting it after an error, a
// card pulled out): every write from then on fails with EROFS, even through files already open,
// which no test can make a real file system do on demand. An SQLite file system of the test's
// own, over the real one, does it at the flick of a switch.
#include "engine/store/SqliteStore.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;

// The real default file system, with writes, truncations and syncs refused while `readOnly`.
class ReadOnlySwitchVfs {
public:
    ReadOnlySwitchVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "read-only-switch";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        vfs_.xGetLastError = LastError;
        sqlite3_vfs_register(&vfs_, /*makeDefault=*/1);
    }
    ~ReadOnlySwitchVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    ReadOnlySwitchVfs(const ReadOnlySwitchVfs&) = delete;
    ReadOnlySwitchVfs& operator=(const ReadOnlySwitchVfs&) = delete;

    static inline bool readOnly = false;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real; // the real file's state, allocated just after this one
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static ReadOnlySwitchVfs& Self(sqlite3_vfs* vfs) {
        return *static_cast<ReadOnlySwitchVfs*>(vfs->pAppData);
    }
    static int Refused(int code) {
        errno = EROFS;
        return code;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        const int rc = Self(vfs).real_->xOpen(Self(vfs).real_, name, f->real, flags, outFlags);
        // No methods when the real open failed: SQLite then closes nothing.
        file->pMethods = rc == SQLITE_OK && f->real->pMethods ? &kMethods : nullptr;
        return rc;
    }
    static int LastError(sqlite3_vfs* vfs, int n, char* out) {
        if (readOnly) return EROFS;
        return Self(vfs).real_->xGetLastError(Self(vfs).real_, n, out);
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (readOnly) return Refused(SQLITE_IOERR_WRITE);
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (readOnly) return Refused(SQLITE_IOERR_TRUNCATE);
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (readOnly) return Refused(SQLITE_IOERR_FSYNC);
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int Size(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) {
        return Real(f)->pMethods->xUnlock(Real(f), level);
    }
    static int CheckLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int Control(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Characteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) {
        return Real(f)->pMethods->xShmUnmap(Real(f), remove);
    }

    // Version 2: the shared-memory index WAL needs, and no memory-mapped reads (xFetch), so every
    // page goes through Read.
    static constexpr sqlite3_io_methods kMethods = {
        2,        Close,     Read,    Write,      Truncate,        Sync,   Size,    Lock,
        Unlock,   CheckLock, Control, SectorSize, Characteristics, ShmMap, ShmLock, ShmBarrier,
        ShmUnmap, nullptr,   nullptr};

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(SqliteStoreReadOnlyDisk, TurningReadOnlyMidRunIsSaidOnceAndLosesNothingSavedBefore) {
    skyreel_test::TempFolder folder;
    std::string said;
    {
        ReadOnlySwitchVfs disk;
        ReadOnlySwitchVfs::readOnly = false;
        auto store = SqliteStore::Open(folder.path);
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("Mission", 3);
        store->SetString("AchievementsCache", "a;b");

        testing::internal::CaptureStderr();
        ReadOnlySwitchVfs::readOnly = true;
        store->SetInt("Mission", 4);
        store->SetFloat("GameTime", 12.5f);
        store->Write({{"Best", 70}, {"AchievementsCache", {}}});
        // The run plays on with what the player just did.
        EXPECT_EQ(store->GetInt("Mission"), 4);
        EXPECT_EQ(store->GetFloat("GameTime"), 12.5f);
        EXPECT_EQ(store->GetInt("Best"), 70);
        EXPECT_FALSE(store->HasKey("AchievementsCache"));
        store.reset(); // the last checkpoint fails too: the disk is still read-only
        said = testing::internal::GetCapturedStderr();
        ReadOnlySwitchVfs::readOnly = false;
    }
    EXPECT_EQ(Count(said, "skyreel:"), 1u) << said;
    EXPECT_NE(said.find("could not save \"Mission\""), std::string::npos) << said;
    // SQLite keeps no OS error for a failed commit, so the line names the likely causes.
    EXPECT_NE(said.find("read-only"), std::string::npos) << said;

    // Back on a writable disk: what was saved before is all there, whole, and nothing after.
    testing::internal::CaptureStderr();
    auto store = SqliteStore::Open(folder.path);
    const std::string reopened = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reopened, "");
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("Mission"), 3);
    EXPECT_EQ(store->GetString("AchievementsCache"), "a;b");
    EXPECT_FALSE(store->HasKey("GameTime"));
    EXPECT_FALSE(store->HasKey("Best"));
}

} // namespace
