#pragma once

#include "platform/memory_preference_store.h"

#include <filesystem>
#include <memory>
#include <set>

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

    // Whether the database is open for writing now.
    bool IsOpen() const { return db != nullptr; }
    const std::filesystem::path& FilePath() const { return file; }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    enum class OpenResult { Ok, Failed, Unusable };

    bool Open();
    OpenResult TryOpen();
    bool LoadSnapshot();
    bool MoveAside();
    bool WriteChanges();
    void Close();
    void Fail(std::string_view what);

    std::filesystem::path folder;
    std::filesystem::path file;
    MemoryPreferenceStore values;
    // Keys set or deleted since the last successful flush.
    std::set<std::string, std::less<>> changed;
    // Whether the values of the file have been read into memory.
    bool loaded = false;
    sqlite3* db = nullptr;
    Statement upsertRow;
    Statement deleteRow;
};
