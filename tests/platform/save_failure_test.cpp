#include "platform/log.h"
#include "platform/sqlite_preference_store.h"
#include "temp_folder.h"
#include "warning_counter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A disk that fills up on demand: an SQLite VFS over the system's own that answers every write
// with SQLITE_FULL while `full` is set. Installed as the default VFS while it lives, so the real
// store runs on it unchanged.
class FullDiskVfs {
public:
    static inline bool full = false;

    FullDiskVfs() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "numerella-full-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = real;
        vfs.xOpen = Open;
        EXPECT_EQ(sqlite3_vfs_register(&vfs, 1), SQLITE_OK);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        full = false;
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

private:
    // Our file object, followed in memory by the real VFS's own.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* realVfs = static_cast<sqlite3_vfs*>(self->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
        file->base.pMethods = file->real->pMethods ? &METHODS : nullptr;
        return rc;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (full) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }

    template <auto Member, class... Args>
    static int Forward(sqlite3_file* f, Args... args) {
        return (Real(f)->pMethods->*Member)(Real(f), args...);
    }
    static int Close(sqlite3_file* f) { return Forward<&sqlite3_io_methods::xClose>(f); }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }

    static inline const sqlite3_io_methods METHODS = {
        3,
        Close,
        Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        Write,
        Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        Forward<&sqlite3_io_methods::xSync, int>,
        Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        Forward<&sqlite3_io_methods::xLock, int>,
        Forward<&sqlite3_io_methods::xUnlock, int>,
        Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
        Forward<&sqlite3_io_methods::xFileControl, int, void*>,
        Forward<&sqlite3_io_methods::xSectorSize>,
        Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
        Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
        ShmBarrier,
        Forward<&sqlite3_io_methods::xShmUnmap, int>,
        Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
};

mode_t Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A full disk: the flush reports the failure and logs it, the file keeps the last good flush
// whole, the change stays pending, and the first flush after space returns writes it.
TEST(SqliteSaveFailure, AFullDiskFailsTheFlushAndTheNextOneAfterSpaceReturnsWritesIt) {
    TempFolder folder;
    FullDiskVfs disk;
    WarningCounter warnings;
    SqlitePreferenceStore store(folder.Path());
    store.SetString("gs", "saved");
    ASSERT_TRUE(store.Flush());

    FullDiskVfs::full = true;
    store.SetString("gs", std::string(20000, 'n'));
    store.SetInt("lastPuzzleId", 7);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush()) << "a retry on a disk still full reported success";
    EXPECT_GE(warnings.count, 2);
    EXPECT_EQ(store.GetInt("lastPuzzleId"), 7);
    EXPECT_EQ(SqlitePreferenceStore(folder.Path()).GetString("gs"), "saved");

    FullDiskVfs::full = false;
    EXPECT_TRUE(store.Flush());
    SqlitePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("gs"), std::string(20000, 'n'));
    EXPECT_EQ(reopened.GetInt("lastPuzzleId"), 7);
}

// A data folder that cannot be made (its parent is a file), which no permission overrides: the
// store runs in memory and fails its flushes until the folder can be made.
TEST(SqliteSaveFailure, AFolderThatCannotBeMadeFailsEveryFlushUntilItCan) {
    TempFolder root;
    const fs::path blocker = root.Path() / "data";
    std::ofstream(blocker) << "not a folder";
    WarningCounter warnings;
    SqlitePreferenceStore store(blocker / "game");
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("a", 3);
    EXPECT_FALSE(store.Flush());
    EXPECT_GT(warnings.count, 0);
    EXPECT_EQ(store.GetInt("a"), 3);

    fs::remove(blocker);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SqlitePreferenceStore(blocker / "game").GetInt("a"), 3);
}

// Only the player may read the data: folders the store makes are 0700 and the database and its
// side files 0600, whatever the umask; a folder that was there keeps its mode, and a database
// left readable by others is narrowed.
TEST(SqlitePermissions, TheDataIsThePlayersAlone) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        const mode_t previous = ::umask(mask);
        TempFolder root;
        ::chmod(root.Path().c_str(), 0755);
        const fs::path data = root.Path() / "a" / "b";
        {
            SqlitePreferenceStore store(data);
            store.SetString("gs", "x");
            ASSERT_TRUE(store.Flush());
            EXPECT_EQ(Mode(root.Path() / "a"), 0700u);
            EXPECT_EQ(Mode(data), 0700u);
            for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
                EXPECT_EQ(Mode(data / name), 0600u) << name;
        }
        EXPECT_EQ(Mode(root.Path()), 0755u);

        ::chmod((data / "prefs.sqlite").c_str(), 0644);
        SqlitePreferenceStore again(data);
        EXPECT_EQ(again.GetString("gs"), "x");
        EXPECT_EQ(Mode(data / "prefs.sqlite"), 0600u);
        ::umask(previous);
    }
}

// A folder name is a name, never an SQLite URI: "file:...?mode=memory" is a folder like any other.
TEST(SqlitePermissions, AFolderNameIsNeverReadAsAUri) {
    TempFolder root;
    const fs::path cwd = fs::current_path();
    fs::current_path(root.Path());
    {
        SqlitePreferenceStore store("file:x?mode=memory");
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Flush());
    }
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_regular_file(root.Path() / "file:x?mode=memory" / "prefs.sqlite"));
    EXPECT_EQ(SqlitePreferenceStore(root.Path() / "file:x?mode=memory").GetInt("a"), 1);
}

}  // namespace

// A real full disk (a small tmpfs, mounted when running as root) right after a game was killed,
// so that its last saves are still in the write-ahead log and the log's index is gone: the
// store reads through the log, keeps its changes while the disk is full, and writes them without
// losing anything once there is room.
TEST(SqliteSaveFailure, ARealFullDiskWithTheDataStillInTheLogLosesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; skipped";
    TempFolder mountPoint;
    if (::mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "size=512k,mode=0700") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    struct Unmount {
        fs::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mountPoint.Path()};
    const fs::path folder = mountPoint.Path() / "data";

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* store = new SqlitePreferenceStore(folder);  // killed: never closed
        store->SetString("gs", "progress");
        store->SetString("s11", "puzzle");
        _exit(store->Flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fs::remove(folder / "prefs.sqlite-shm");

    // Fill the disk to the last byte.
    const fs::path filler = mountPoint.Path() / "filler";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

    WarningCounter warnings;
    SqlitePreferenceStore store(folder);
    EXPECT_FALSE(store.IsOpen()) << "opened for writing on a full disk: nothing here was tested";
    EXPECT_EQ(store.GetString("gs"), "progress") << "the game state in the log was not read";
    EXPECT_EQ(store.GetString("s11"), "puzzle") << "the puzzle in the log was not read";
    store.SetString("s11", "a move later");
    EXPECT_FALSE(store.Flush()) << "a flush on a full disk reported success";

    fs::remove(filler);
    ASSERT_TRUE(store.Flush()) << "the flush after space returned failed";
    SqlitePreferenceStore reopened(folder);
    EXPECT_EQ(reopened.GetString("gs"), "progress");
    EXPECT_EQ(reopened.GetString("s11"), "a move later");
}

// A data file that is a link to nowhere: the database is made here, private, never at the
// link's target.
TEST(SqlitePermissions, ALinkToNothingIsMovedAsideAndNothingIsMadeWhereItPoints) {
    TempFolder folder;
    const fs::path target = folder.Path() / "elsewhere.sqlite";
    fs::create_symlink(target, folder.Path() / SqlitePreferenceStore::FILE_NAME);
    {
        WarningCounter warnings;
        SqlitePreferenceStore store(folder.Path());
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_GT(warnings.count, 0);
    }
    EXPECT_FALSE(fs::exists(target)) << "a database was made at the link's target";
    const fs::path file = folder.Path() / SqlitePreferenceStore::FILE_NAME;
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(SqlitePreferenceStore(folder.Path()).GetInt("a"), 1);
}
