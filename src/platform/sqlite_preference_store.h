#pragma once

#include "platform/memory_preference_store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// The preference store kept in an SQLite database, prefs.sqlite in the data folder.
//
// Layout: one table prefs(key TEXT PRIMARY KEY, value) whose value column has no type affinity,
// so integers are kept as SQLite INTEGER and strings as TEXT; the header's application_id marks
// the file as the game's. Journal: WAL, synchronous FULL.
//
// Every value is held in memory; sets and deletes wait there until Flush(), which writes only the
// changed keys in one transaction. A file that cannot be opened, read or written never stops the
// game: the failure is logged, the store carries on in memory and the next Flush tries again. A
// damaged or foreign file is moved aside (never deleted) and a fresh database takes its place.
//
// A file locked by another program is waited for. A store that could not open its file for
// writing reads it through its write-ahead log (from a private copy when the folder cannot be
// written) or not at all, never from the main file alone. When the file later opens, every key
// whose stored value differs from what the store read at start keeps the stored value: the
// store's own change to it is dropped, and further sets of that key are ignored until the key
// is read again (KeptKeys() names them), so that a session never writes over a value it has
// not seen.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";
    // The header's application_id of the game's database ("NMRL").
    static constexpr int32_t APPLICATION_ID = 0x4E4D524C;

    // Opens (or creates) the database in `dataFolder`, creating the folder when missing.
    explicit SqlitePreferenceStore(std::filesystem::path dataFolder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Flush() override;
    std::vector<std::string> TakeKeptKeys() override;
    std::string TakeMovedAside() override;

    // Reads the database of `dataFolder` without changing anything in the folder (from a private
    // copy of the file and its log); nothing, with the reason in `error`, when it is missing,
    // damaged or not the game's.
    static std::optional<MemoryPreferenceStore> ReadOnly(const std::filesystem::path& dataFolder, std::string& error);

    // Whether the database is open for writing now.
    bool IsOpen() const { return db != nullptr; }
    const std::filesystem::path& FilePath() const { return file; }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Row = std::pair<std::string, MemoryPreferenceStore::Value>;
    enum class OpenResult { Ok, Failed, Busy, Unusable };

    bool Open();
    bool FinishOpen(OpenResult result);
    void MarkSeen(std::string_view key) const;
    bool Unseen(std::string_view key) const;
    OpenResult TryOpen();
    bool LoadSnapshot();
    bool ReadWithoutWriting(std::vector<Row>& rows);
    void Reconcile(std::vector<Row>& rows);
    bool MoveAside();
    int WriteChanges();
    bool IsWritable() const;
    void KeepFileOnClose();
    void Close();
    void Fail(std::string_view what);

    std::filesystem::path folder;
    std::filesystem::path file;
    MemoryPreferenceStore values;
    // Keys set or deleted since the last successful flush.
    std::set<std::string, std::less<>> changed;
    // Whether the values of the file have been read into memory.
    bool loaded = false;
    // The stored values as read by a store that started without write access (empty when it
    // could not read them); compared with the file when it opens.
    std::optional<MemoryPreferenceStore> readAtStart;
    // Keys whose stored value was kept over this session's: sets are ignored until a read.
    mutable std::set<std::string, std::less<>> unseen;
    std::vector<std::string> kept;
    // What still read of a damaged file, for the fresh file that replaces it.
    std::vector<Row> salvaged;
    // The name of the copy of the file last moved aside, until taken.
    std::string movedAside;
    sqlite3* db = nullptr;
    Statement upsertRow;
    Statement deleteRow;
};
