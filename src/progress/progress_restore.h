#pragma once

#include "model/progress_backup.h"
#include "platform/preference_store.h"
#include "progress/progress_summary.h"

#include <cstdint>
#include <filesystem>
#include <string>

// Backing up and restoring the player's progress with a data folder's store: a restore checks
// the whole file first, says what it will replace, and only then backs the current data up
// beside it and replaces it in one store transaction.
class ProgressRestore {
public:
    // What the backups say made them.
    static std::string MadeBy();

    // Writes a backup of `store` to `file`. False with the reason when it could not be written.
    static bool Backup(const PreferenceStore& store, const std::filesystem::path& file, std::string& error);

    // A restore read and checked, before anything changes.
    struct Plan {
        ProgressBackup::Contents contents;
        ProgressSummary current;
        ProgressSummary incoming;
        bool Ok() const { return contents.Ok(); }
        // The question asked before replacing: what is there now and what the backup holds.
        std::string Question() const;
    };
    static Plan Prepare(const PreferenceStore& store, const std::filesystem::path& file);

    // What went wrong, for a view to say in the player's language.
    enum class Failure { None, Refused, NotBackedUp, NotReplaced };
    struct Outcome {
        bool ok = false;
        Failure failure = Failure::None;
        std::string error;                   // the system's reason when not backed up
        std::string message;                 // for the player, in English
        std::filesystem::path automaticCopy;  // the backup of the data replaced
    };
    // Backs the current data up into `folder` (named by `nowSecs`), then replaces it with the
    // plan's records. Nothing changes when the automatic backup cannot be written.
    static Outcome Apply(PreferenceStore& store, const Plan& plan, const std::filesystem::path& folder,
                         int64_t nowSecs);
};
