/*
 * Saves progress to a backup file and restores it in two steps around a question to the player.
 * Prepare reads the file and summarizes both sides without changing the store; Apply then takes
 * that same Plan, copies the store to an automatic file and only afterwards replaces its records.
 * Apply writes the records held in the Plan, so the file is not read a second time.
 */
#include "progress_restore.h"

std::string ProgressRestore::MadeBy() { return std::string("Numerella ") + NUMERELLA_VERSION; }

bool ProgressRestore::Backup(const PreferenceStore& store, const std::filesystem::path& file, std::string& error) {
    return ProgressBackup::WriteFile(file, ProgressBackup::Write(ProgressBackup::Records(store), MadeBy()), error);
}

std::string ProgressRestore::Plan::Question() const {
    return "This device now has " + current.Text() + ".\nThe backup has " + incoming.Text() +
           ".\nRestoring replaces everything on this device with the backup. Your current progress is "
           "first saved to a file beside it.";
}

ProgressRestore::Plan ProgressRestore::Prepare(const PreferenceStore& store, const std::filesystem::path& file) {
    Plan plan;
    plan.contents = ProgressBackup::ReadFile(file);
    // An unusable file leaves both summaries at their defaults, so Question has something to say
    // only for a plan that is Ok.
    if (!plan.Ok()) return plan;
    plan.current = ProgressSummary::Of(ProgressBackup::Records(store));
    plan.incoming = ProgressSummary::Of(plan.contents.records);
    return plan;
}

ProgressRestore::Outcome ProgressRestore::Apply(PreferenceStore& store, const Plan& plan,
                                                const std::filesystem::path& folder, int64_t nowSecs) {
    Outcome outcome;
    if (!plan.Ok()) {
        outcome.failure = Failure::Refused;
        outcome.message = plan.contents.problem + " Nothing was changed.";
        return outcome;
    }
    outcome.automaticCopy = folder / ProgressBackup::AutomaticName(nowSecs);
    std::string error;
    // The copy comes before Replace because it is the way back: once the records are replaced, the
    // old ones exist only in that file.
    if (!Backup(store, outcome.automaticCopy, error)) {
        outcome.failure = Failure::NotBackedUp;
        outcome.error = error;
        outcome.message = "Your current progress could not be saved first (" + error + "). Nothing was changed.";
        // An empty path tells the caller that no copy was made; after NotReplaced the path stays
        // set, since that copy was written.
        outcome.automaticCopy.clear();
        return outcome;
    }
    if (!ProgressBackup::Replace(store, plan.contents.records)) {
        outcome.failure = Failure::NotReplaced;
        outcome.message = "The backup could not be written to this device's storage. Your progress before the "
                          "restore is in " + outcome.automaticCopy.string() + ".";
        return outcome;
    }
    outcome.ok = true;
    outcome.message = "Progress restored: " + plan.incoming.Text() + ". Your progress before the restore is in " +
                      outcome.automaticCopy.string() + ".";
    return outcome;
}
