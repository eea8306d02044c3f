#include "sqlite_preference_store.h"

#include "platform/log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr const char* SELECT_ROWS = "SELECT key, value FROM prefs";
constexpr const char* UPSERT_ROW =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE_ROW = "DELETE FROM prefs WHERE key = ?1";
// No type on value: SQLite then keeps each value's own storage class, INTEGER or TEXT.
constexpr const char* CREATE_TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-journal"};

using Row = std::pair<std::string, MemoryPreferenceStore::Value>;

// How long one attempt waits for another program's lock on the file, and how many attempts a
// store makes at start before it carries on without write access.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr int START_ATTEMPTS = 3;

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Result codes that mean the file itself is unusable, not that this attempt failed.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* connection, int rc) {
    return connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
}

// Runs fixed SQL text (no outside input) through a prepared statement, reading any rows.
int RunSql(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a fixed query whose first column of the first row is an integer; a query that gives no
// row at all means the file is not a database as expected.
int QueryInt(sqlite3* connection, const char* sql, int64_t& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(statement, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_NOTADB : rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Reads the whole table; rows only reach `rows` when the scan got through to its end.
int ReadRows(sqlite3* connection, std::vector<Row>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, SELECT_ROWS, -1, &statement, nullptr);
    // Our application_id but no readable prefs table: the file is not usable as ours.
    if (rc == SQLITE_ERROR) return SQLITE_NOTADB;
    if (rc != SQLITE_OK) return rc;
    std::vector<Row> read;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER:
                read.emplace_back(std::move(key), ClampToInt32(sqlite3_column_int64(statement, 1)));
                break;
            case SQLITE_TEXT:
                read.emplace_back(std::move(key), ColumnText(statement, 1));
                break;
            default:
                Log::Warning("Preferences: ignoring a value of unknown kind under key \"" + key + "\"");
                break;
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return rc;
    rows = std::move(read);
    return SQLITE_OK;
}

// The rows that still read from a table that does not read whole: a scan up to the first
// damaged page, then on by rowid past it and back from the end, so that records on either side
// of a damaged page are kept.
std::vector<Row> SalvageRows(sqlite3* connection) {
    std::map<std::string, MemoryPreferenceStore::Value> found;
    auto scan = [&](const char* sql, int64_t bound, int64_t& last) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
        sqlite3_bind_int64(statement, 1, bound);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            last = sqlite3_column_int64(statement, 0);
            std::string key = ColumnText(statement, 1);
            if (sqlite3_column_type(statement, 2) == SQLITE_INTEGER) {
                found.emplace(std::move(key), ClampToInt32(sqlite3_column_int64(statement, 2)));
            } else if (sqlite3_column_type(statement, 2) == SQLITE_TEXT) {
                found.emplace(std::move(key), ColumnText(statement, 2));
            }
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    };
    int64_t last = std::numeric_limits<int64_t>::min();
    const char* FORWARD = "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 ORDER BY rowid";
    const char* BACKWARD = "SELECT rowid, key, value FROM prefs WHERE rowid < ?1 ORDER BY rowid DESC";
    bool whole = scan(FORWARD, last, last);
    for (int skips = 0; !whole && skips < 64; ++skips) {
        // Past the damaged page: rowids are dense in this table, so a few steps on find the next one.
        const int64_t from = last;
        last = from + 1 + skips * 16;
        whole = scan(FORWARD, last, last);
        if (last == from + 1 + skips * 16) last = from;
    }
    if (!whole) {
        int64_t first = std::numeric_limits<int64_t>::max();
        scan(BACKWARD, first, first);
    }
    if (found.empty()) {
        // A view or a table without rowids: whatever a plain scan gives.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, SELECT_ROWS, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string key = ColumnText(statement, 0);
                if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
                    found.emplace(std::move(key), ClampToInt32(sqlite3_column_int64(statement, 1)));
                } else if (sqlite3_column_type(statement, 1) == SQLITE_TEXT) {
                    found.emplace(std::move(key), ColumnText(statement, 1));
                }
            }
            sqlite3_finalize(statement);
        }
    }
    return {std::make_move_iterator(found.begin()), std::make_move_iterator(found.end())};
}

// Whether the schema is exactly the game's: the table as created and its key's index, nothing
// else (no check, trigger or view that would refuse or change what is written).
bool SchemaIsOurs(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name", -1,
                           &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    std::vector<std::string> entries;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        entries.push_back(ColumnText(statement, 0) + "|" + ColumnText(statement, 1) + "|" + ColumnText(statement, 2) +
                          "|" + ColumnText(statement, 3));
    }
    sqlite3_finalize(statement);
    const std::vector<std::string> ours = {"index|sqlite_autoindex_prefs_1|prefs|",
                                           std::string("table|prefs|prefs|") + CREATE_TABLE};
    return entries == ours;
}

// Whether every page reads and the b-trees are sound.
bool PagesAreSound(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) return false;
    const bool ok = sqlite3_step(statement) == SQLITE_ROW && ColumnText(statement, 0) == "ok";
    sqlite3_finalize(statement);
    return ok;
}

// The header fields SQLite only looks at when it writes: the write and read format versions.
bool HeaderIsSound(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // the open reports it
    unsigned char header[100];
    const ssize_t got = ::read(fd, header, sizeof header);
    ::close(fd);
    if (got < static_cast<ssize_t>(sizeof header)) return true;  // still in the log after a kill
    return header[18] >= 1 && header[18] <= 2 && header[19] >= 1 && header[19] <= 2;
}

// Result codes of a write that mean the file refuses what the game writes: damage found only
// now, or a constraint the game's own table does not have.
bool IsWriteDamage(int rc) { return IsDamage(rc) || (rc & 0xff) == SQLITE_CONSTRAINT || (rc & 0xff) == SQLITE_READONLY; }

// The file as an SQLite URI with `query`, every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri + "?" + std::string(query);
}

// The player's data is theirs alone: the folder we create is 0700, the database 0600.
constexpr mode_t FOLDER_MODE = S_IRWXU;
constexpr mode_t FILE_MODE = S_IRUSR | S_IWUSR;

// Creates `folder` and any missing parents, each one private to the player. Folders that were
// already there keep their permissions.
void CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::exists(folder, ec)) return;
    CreatePrivateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), FOLDER_MODE) == 0) {
        ::chmod(folder.c_str(), FOLDER_MODE);  // whatever the umask took away
    } else if (errno != EEXIST) {
        Log::Warning("Preferences: cannot create " + folder.string() + ": " + std::strerror(errno));
    }
}

// Makes sure the database file exists with the player's permissions before SQLite opens it:
// SQLite creates its side files (-wal, -shm) with the permissions of the database. A file left
// readable by others by an earlier version is narrowed.
void PrepareDatabaseFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, FILE_MODE);
    if (fd < 0) return;  // SQLite's own open reports why
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::fchmod(fd, FILE_MODE);
    ::close(fd);
}

// An absolute path, so that no folder name is ever read as an SQLite URI ("file:...").
std::filesystem::path AbsoluteFolder(std::filesystem::path folder) {
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return ec ? std::filesystem::path("./") / folder : absolute;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

}  // namespace

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path dataFolder)
    : folder(AbsoluteFolder(std::move(dataFolder))), file(folder / FILE_NAME) {
    OpenResult result = OpenResult::Failed;
    for (int attempt = 1; attempt <= START_ATTEMPTS; ++attempt) {
        result = TryOpen();
        if (result != OpenResult::Busy) break;
        Close();
        Log::Warning("Preferences: " + file.string() + " is locked by another program (attempt " +
                     std::to_string(attempt) + " of " + std::to_string(START_ATTEMPTS) + ")");
    }
    if (result == OpenResult::Busy) result = OpenResult::Failed;
    FinishOpen(result);
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    MarkSeen(key);
    return values.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (Unseen(key)) return;
    values.SetString(key, value);
    changed.emplace(key);
}

int32_t SqlitePreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    MarkSeen(key);
    return values.GetInt(key, defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (Unseen(key)) return;
    values.SetInt(key, value);
    changed.emplace(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values.HasKey(key); }

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (Unseen(key)) return;
    values.DeleteKey(key);
    changed.emplace(key);
}

std::vector<std::string> SqlitePreferenceStore::TakeKeptKeys() { return std::exchange(kept, {}); }

void SqlitePreferenceStore::MarkSeen(std::string_view key) const {
    if (const auto found = unseen.find(key); found != unseen.end()) unseen.erase(found);
}

bool SqlitePreferenceStore::Unseen(std::string_view key) const {
    if (!unseen.contains(key)) return false;
    Log::Warning("Preferences: not saving \"" + std::string(key) +
                 "\": its stored value changed since this session read it");
    return true;
}

std::vector<std::string> SqlitePreferenceStore::Keys() const { return values.Keys(); }

bool SqlitePreferenceStore::Flush() {
    if (changed.empty()) return true;
    if (!db && !Open()) {
        Log::Warning("Preferences: changes kept in memory, not yet saved to " + file.string());
        return false;
    }
    int rc = WriteChanges();
    if (rc != SQLITE_OK && IsWriteDamage(rc) && !IsWritable()) {
        // A folder or file that cannot be written: not damage, the next flush tries again.
    } else if (rc != SQLITE_OK && IsWriteDamage(rc)) {
        // The file refuses what the game writes although it opened: everything it held was read
        // into memory then, so all of it goes on in a fresh file and the damaged one is kept.
        Log::Warning("Preferences: " + file.string() + " refused a save; starting a fresh file");
        KeepFileOnClose();
        Close();
        if (MoveAside() && TryOpen() == OpenResult::Ok) rc = WriteChanges();
    }
    if (rc != SQLITE_OK) {
        // Reopened on the next flush, which also finds out whether the file is still usable.
        Close();
        return false;
    }
    changed.clear();
    return true;
}

bool SqlitePreferenceStore::Open() { return FinishOpen(TryOpen()); }

bool SqlitePreferenceStore::FinishOpen(OpenResult result) {
    if (result == OpenResult::Unusable) {
        Close();
        if (!MoveAside()) return false;
        result = TryOpen();
    }
    if (result != OpenResult::Ok) {
        Close();
        if (!loaded) {
            readAtStart.emplace();
            LoadSnapshot();
        }
        return false;
    }
    return true;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
    CreatePrivateFolders(folder);
    // A link to nowhere would have SQLite create the database wherever it points, with the
    // umask's permissions: the link is moved aside (it held nothing) and a file of ours starts.
    struct stat link {};
    struct stat target {};
    if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(file.c_str(), &target) != 0 &&
        errno == ENOENT) {
        Log::Warning("Preferences: " + file.string() + " is a link to nothing");
        if (MoveAside()) movedAside.clear();
    }
    PrepareDatabaseFile(file);

    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    }

    // Identify the file before anything is written to it: a foreign database stays as it was.
    int64_t objects = 0;
    if (rc == SQLITE_OK) rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK && objects > 0) {
        int64_t id = 0;
        rc = QueryInt(db, "PRAGMA application_id", id);
        if (rc == SQLITE_OK && id != APPLICATION_ID) {
            Log::Warning("Preferences: " + file.string() + " is not the game's database");
            KeepFileOnClose();
            return OpenResult::Unusable;
        }
        // The game's file, checked before anything is written: what still reads of a damaged
        // one goes on in a fresh file.
        if (rc == SQLITE_OK && (!HeaderIsSound(file) || !SchemaIsOurs(db) || !PagesAreSound(db))) {
            Log::Warning("Preferences: " + file.string() + " is damaged or has a schema that is not the game's");
            salvaged = SalvageRows(db);
            KeepFileOnClose();
            return OpenResult::Unusable;
        }
    }

    if (rc == SQLITE_OK) rc = RunSql(db, "PRAGMA journal_mode = WAL");
    if (rc == SQLITE_OK) rc = RunSql(db, "PRAGMA synchronous = FULL");

    const bool created = rc == SQLITE_OK && objects == 0;
    if (created) {
        // A new database: mark it as the game's and create the table in one transaction.
        const std::string markId = "PRAGMA application_id = " + std::to_string(APPLICATION_ID);
        rc = RunSql(db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = RunSql(db, markId.c_str());
        if (rc == SQLITE_OK) rc = RunSql(db, CREATE_TABLE);
        if (rc == SQLITE_OK) rc = RunSql(db, "COMMIT");
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) RunSql(db, "ROLLBACK");
    }

    std::vector<Row> rows;
    if (rc == SQLITE_OK) rc = ReadRows(db, rows);

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, UPSERT_ROW, -1, &upsert, nullptr);
    upsertRow.reset(upsert);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, DELETE_ROW, -1, &remove, nullptr);
    deleteRow.reset(remove);

    if (rc != SQLITE_OK) {
        Fail("cannot open " + file.string() + ": " + ErrorText(db, rc));
        if (IsDamage(rc)) {
            if (db && objects > 0) salvaged = SalvageRows(db);
            KeepFileOnClose();
            return OpenResult::Unusable;
        }
        return IsBusy(rc) ? OpenResult::Busy : OpenResult::Failed;
    }

    if (readAtStart) Reconcile(rows);

    // The file is the truth for keys not changed since; a file just created holds nothing yet,
    // so everything in memory is still to be written.
    for (auto& [key, value] : rows) {
        if (!changed.contains(key)) values.Put(key, std::move(value));
    }
    if (created) {
        // What still read of a file moved aside goes on here, under this session's changes.
        for (auto& [key, value] : salvaged) {
            if (!changed.contains(key)) values.Put(key, std::move(value));
        }
        for (const std::string& key : values.Keys()) changed.insert(key);
    }
    salvaged.clear();
    loaded = true;
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::LoadSnapshot() {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    std::vector<Row> rows;
    if (!ReadWithoutWriting(rows)) {
        Log::Warning("Preferences: cannot read " + file.string() + "; running on defaults until it opens");
        return false;
    }
    for (auto& [key, value] : rows) {
        readAtStart->Put(key, value);
        if (!changed.contains(key)) values.Put(key, std::move(value));
    }
    loaded = true;
    Log::Warning("Preferences: read " + file.string() + " without write access");
    return true;
}

namespace {

// Reads the game's rows from the database at `uri`; false when it does not open as ours.
bool ReadGameRows(const std::string& uri, int flags, std::vector<Row>& rows) {
    sqlite3* connection = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    int64_t id = 0;
    if (rc == SQLITE_OK) rc = QueryInt(connection, "PRAGMA application_id", id);
    if (rc == SQLITE_OK && id == SqlitePreferenceStore::APPLICATION_ID) rc = ReadRows(connection, rows);
    sqlite3_close(connection);
    return rc == SQLITE_OK && id == SqlitePreferenceStore::APPLICATION_ID;
}

bool CopyFileBytes(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

std::optional<MemoryPreferenceStore> SqlitePreferenceStore::ReadOnly(const std::filesystem::path& dataFolder,
                                                                   std::string& error) {
    const std::filesystem::path file = AbsoluteFolder(dataFolder) / FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " not found";
        return std::nullopt;
    }
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "numerella-read-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = std::string("cannot make a private copy: ") + std::strerror(errno);
        return std::nullopt;
    }
    const std::filesystem::path copyFolder = pattern;
    const std::filesystem::path copy = copyFolder / FILE_NAME;
    const std::filesystem::path wal = WithSuffix(file, "-wal");
    std::optional<MemoryPreferenceStore> result;
    if (!CopyFileBytes(file, copy) || (std::filesystem::exists(wal, ec) && !CopyFileBytes(wal, WithSuffix(copy, "-wal")))) {
        error = "cannot copy " + file.string();
    } else {
        sqlite3* connection = nullptr;
        int rc = sqlite3_open_v2(FileUri(copy, "mode=rw").c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI,
                                 nullptr);
        int64_t id = 0;
        std::vector<Row> rows;
        if (rc == SQLITE_OK) rc = QueryInt(connection, "PRAGMA application_id", id);
        if (rc != SQLITE_OK) {
            error = "not a database: " + ErrorText(connection, rc);
        } else if (id != APPLICATION_ID) {
            error = "not the game's database";
        } else if (!HeaderIsSound(copy) || !SchemaIsOurs(connection) || !PagesAreSound(connection)) {
            error = "damaged, or its schema is not the game's";
        } else if ((rc = ReadRows(connection, rows)) != SQLITE_OK) {
            error = "cannot be read: " + ErrorText(connection, rc);
        } else {
            result.emplace();
            for (auto& [key, value] : rows) result->Put(key, std::move(value));
        }
        sqlite3_close(connection);
    }
    std::filesystem::remove_all(copyFolder, ec);
    return result;
}

// The file's rows including what its write-ahead log holds, without writing anything beside it:
// read-only when SQLite can share the log's index there; from the main file alone only when there
// is no log; otherwise from a private copy of the file and its log.
bool SqlitePreferenceStore::ReadWithoutWriting(std::vector<Row>& rows) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ReadGameRows(FileUri(absolute, "mode=ro"), SQLITE_OPEN_READONLY, rows)) return true;

    const std::filesystem::path wal = WithSuffix(file, "-wal");
    const bool haveLog = std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
    if (!haveLog) return ReadGameRows(FileUri(absolute, "immutable=1"), SQLITE_OPEN_READONLY, rows);

    std::string pattern = (std::filesystem::temp_directory_path(ec) / "numerella-read-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    const std::filesystem::path copyFolder = pattern;
    const std::filesystem::path copy = copyFolder / FILE_NAME;
    bool read = CopyFileBytes(file, copy) && CopyFileBytes(wal, WithSuffix(copy, "-wal")) &&
                ReadGameRows(FileUri(copy, "mode=rw"), SQLITE_OPEN_READWRITE, rows);
    std::filesystem::remove_all(copyFolder, ec);
    if (read) Log::Info("Preferences: read " + file.string() + " and its log from a private copy");
    return read;
}

// The file opened after the store started without write access: where its stored value differs
// from what the store read then, the stored value wins (it was written by a session that had
// read it), and this session's change to that key is dropped.
void SqlitePreferenceStore::Reconcile(std::vector<Row>& rows) {
    std::map<std::string, const MemoryPreferenceStore::Value*, std::less<>> stored;
    for (const auto& [key, value] : rows) stored[key] = &value;
    std::set<std::string, std::less<>> keys(changed.begin(), changed.end());
    for (const auto& [key, value] : stored) keys.insert(key);
    for (const std::string& key : readAtStart->Keys()) keys.insert(key);
    for (const std::string& key : keys) {
        const auto found = stored.find(key);
        const MemoryPreferenceStore::Value* now = found == stored.end() ? nullptr : found->second;
        const MemoryPreferenceStore::Value* then = readAtStart->Find(key);
        if (now && then ? *now == *then : now == then) continue;
        if (now) {
            values.Put(key, *now);
        } else {
            values.DeleteKey(key);
        }
        changed.erase(key);
        unseen.insert(key);
        kept.push_back(key);
        Log::Warning("Preferences: \"" + key + "\" changed on disk since this session started; keeping the stored value");
    }
    readAtStart.reset();
}

bool SqlitePreferenceStore::MoveAside() {
    using namespace std::chrono;
    const auto stamp = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::filesystem::path base = WithSuffix(file, ".damaged-" + std::to_string(stamp));
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n) {
        target = WithSuffix(base, "." + std::to_string(n));
    }

    std::filesystem::rename(file, target, ec);
    if (ec) {
        Log::Warning("Preferences: cannot move " + file.string() + " aside: " + ec.message());
        return false;
    }
    // A fresh database must not pick up the old one's journal.
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(companion, ec)) continue;
        std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
        if (ec && !std::filesystem::remove(companion, ec)) {
            Log::Warning("Preferences: cannot move " + companion.string() + " aside: " + ec.message());
            return false;
        }
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    Log::Warning("Preferences: moved the unusable " + file.string() + " to " + target.string() +
                 " and started a new one");
    movedAside = target.filename().string();
    return true;
}

void SqlitePreferenceStore::KeepFileOnClose() {
    // Closing then leaves the log beside the file instead of folding it in: the file moved aside
    // stays as it was found.
    if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool SqlitePreferenceStore::IsWritable() const {
    return ::access(folder.c_str(), W_OK) == 0 && ::access(file.c_str(), W_OK) == 0;
}

std::string SqlitePreferenceStore::TakeMovedAside() { return std::exchange(movedAside, {}); }

int SqlitePreferenceStore::WriteChanges() {
    int rc = RunSql(db, "BEGIN IMMEDIATE");
    for (auto key = changed.begin(); rc == SQLITE_OK && key != changed.end(); ++key) {
        const MemoryPreferenceStore::Value* value = values.Find(*key);
        sqlite3_stmt* statement = value ? upsertRow.get() : deleteRow.get();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        rc = sqlite3_bind_text64(statement, 1, key->data(), key->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (rc == SQLITE_OK && value) {
            if (const auto* number = std::get_if<int32_t>(value)) {
                rc = sqlite3_bind_int64(statement, 2, *number);
            } else {
                const auto& text = std::get<std::string>(*value);
                rc = sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_reset(statement);
    }
    if (rc == SQLITE_OK) rc = RunSql(db, "COMMIT");
    if (rc == SQLITE_OK) return rc;

    Fail("cannot save to " + file.string() + ": " + ErrorText(db, rc));
    if (!sqlite3_get_autocommit(db)) RunSql(db, "ROLLBACK");
    return rc;
}

void SqlitePreferenceStore::Close() {
    upsertRow.reset();
    deleteRow.reset();
    if (db) sqlite3_close(db);
    db = nullptr;
}

void SqlitePreferenceStore::Fail(std::string_view what) { Log::Warning("Preferences: " + std::string(what)); }
