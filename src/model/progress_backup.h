#pragma once

#include "platform/preference_store.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A backup of the player's progress: every record of the preference store (game state, saved
// puzzles, options, the local profile) in one text file with a format version and a SHA-256
// digest, written atomically and read back whole and checked before anything is replaced.
//
// File form, one item a line ending in a line feed:
//   Numerella progress backup
//   format 1
//   made-by Numerella VERSION         (informational)
//   records N
//   i KEY VALUE                       an integer record: key in Base64, value in decimal
//   s KEY VALUE                       a text record: key and value in Base64 ("-" when empty)
//   sha256 HEX                        of every byte before this line
// Records are in ascending key order, so two backups of the same data are the same bytes.
class ProgressBackup {
public:
    static constexpr std::string_view MAGIC = "Numerella progress backup";
    static constexpr int32_t FORMAT = 1;
    // The largest file read; a backup of a full data folder is a few hundred kilobytes.
    static constexpr uintmax_t MAX_FILE_SIZE = 64u * 1024 * 1024;
    static constexpr std::string_view FILE_SUFFIX = ".numerella-backup";

    struct Record {
        std::string key;
        bool isInt = false;
        int32_t intValue = 0;
        std::string text;
        bool operator==(const Record&) const = default;
    };

    // Why a backup file cannot be used, for a view to say in the player's language.
    enum class Problem { None, NotABackup, CutShort, Damaged, Newer, Missing, Unreadable, TooLarge };

    // What a backup file held, or why it cannot be used.
    struct Contents {
        std::vector<Record> records;  // ascending by key
        std::string madeBy;
        Problem kind = Problem::None;
        std::string problem;  // in English words; empty when the file is whole and readable
        int format = 0;       // the file's format, when it is newer than this game's
        bool Ok() const { return kind == Problem::None; }
    };

    // Every record of `store`, ascending by key.
    static std::vector<Record> Records(const PreferenceStore& store);
    // The file's bytes for these records.
    static std::string Write(const std::vector<Record>& records, std::string_view madeBy);
    // Reads and checks a whole file's bytes; the problem says what is wrong in words.
    static Contents Read(std::string_view bytes);

    // Writes `bytes` to `file` atomically: a temporary file beside it, written and synced, then
    // renamed over it and the folder synced. False with the reason when any step failed (the
    // file is then as it was).
    static bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Reads the file (at most MAX_FILE_SIZE bytes) and checks it.
    static Contents ReadFile(const std::filesystem::path& file);

    // Makes `store` hold exactly `records` and flushes it: one store transaction. False when the
    // flush failed.
    static bool Replace(PreferenceStore& store, const std::vector<Record>& records);

    // The name of the backup made automatically before a restore, e.g.
    // "before-restore-20261225-013000.numerella-backup".
    static std::string AutomaticName(int64_t unixSecs);
};
