/*
 * Two commands on a player's data folder: one writes its stored records to a file, the other puts
 * such a file's records back. Both settle their options first, then take the folder's lock, and
 * only then open the store; the real work is left to ProgressRestore. The exit code is 2 for bad
 * options, 1 for a failure or a declined question, and 0 once the work is done.
 */
#include "backup_commands.h"

#include "cli_options.h"
#include "model/unix_time.h"
#include "platform/data_folder_lock.h"
#include "platform/sqlite_preference_store.h"
#include "progress/progress_restore.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>

namespace {

bool HasData(const std::string& dir) {
    return std::filesystem::is_regular_file(std::filesystem::path(dir) / SqlitePreferenceStore::FILE_NAME);
}

// A running game holds its data folder: reading it then could move a file aside under the game,
// and a restore would be written over by the game's next save. False (and why, on `err`) unless
// `lock` holds the folder.
bool HoldsFolder(const DataFolderLock& lock, const char* command, const std::string& dir, std::ostream& err) {
    // The lock is only looked at here; the caller owns it and must keep it in scope while it uses
    // the store.
    if (lock.State() == DataFolderLock::Result::Held) return true;
    err << "error: " << command << ": ";
    if (lock.State() == DataFolderLock::Result::HeldElsewhere)
        err << "the game is running with the data folder " << dir << "; close it first. Nothing was changed.\n";
    else
        err << "cannot lock the data folder " << dir << ": " << lock.Error() << '\n';
    return false;
}

}  // namespace

// backup --data-dir DIR -o FILE
int BackupCommands::Backup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options("backup", args, {"--data-dir", "-o"}, err);
    const auto dir = options.Text("--data-dir");
    const auto file = options.Text("-o");
    if (options.Ok() && (!dir || !file)) options.Fail("give --data-dir DIR -o FILE");
    if (!options.Ok()) return 2;
    // Checked before the lock and the store, so a mistyped folder ends here with a plain message.
    if (!HasData(*dir)) {
        err << "error: backup: no game data in " << *dir << '\n';
        return 1;
    }
    // Declared before the store, so the store is destroyed first, while the lock object still
    // exists.
    const DataFolderLock lock(*dir);
    if (!HoldsFolder(lock, "backup", *dir, err)) return 1;
    const SqlitePreferenceStore store(*dir);
    std::string error;
    if (!ProgressRestore::Backup(store, *file, error)) {
        err << "error: backup: " << error << '\n';
        return 1;
    }
    const auto summary = ProgressSummary::Of(ProgressBackup::Records(store));
    out << "backed up " << summary.Text() << " to " << *file << '\n';
    return 0;
}

// restore --data-dir DIR [--yes] FILE: says what it replaces and asks on standard input unless
// --yes is given.
int BackupCommands::Restore(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                            std::ostream& err) {
    std::vector<std::string> rest(args);
    const bool yes = std::find(rest.begin(), rest.end(), "--yes") != rest.end();
    rest.erase(std::remove(rest.begin(), rest.end(), "--yes"), rest.end());
    std::string file;
    // The command and its option pairs make an odd count, so an even one means a word is left
    // over, and FILE must come last. In restore --data-dir D F there are 4 words: F is taken off
    // and 3 remain for CliOptions. Without F the count is 3, file stays empty and the usage error
    // below follows.
    if (rest.size() % 2 == 0 && rest.size() >= 2) {
        file = rest.back();
        rest.pop_back();
    }
    CliOptions options("restore", rest, {"--data-dir"}, err);
    const auto dir = options.Text("--data-dir");
    if (options.Ok() && (!dir || file.empty())) options.Fail("give --data-dir DIR [--yes] FILE");
    if (!options.Ok()) return 2;

    const DataFolderLock lock(*dir);
    if (!HoldsFolder(lock, "restore", *dir, err)) return 1;
    SqlitePreferenceStore store(*dir);
    const ProgressRestore::Plan plan = ProgressRestore::Prepare(store, file);
    if (!plan.Ok()) {
        err << "error: restore: " << plan.contents.problem << " Nothing was changed.\n";
        return 1;
    }
    out << plan.Question() << '\n';
    if (!yes) {
        out << "Replace? [y/N] " << std::flush;
        std::string answer;
        // At the end of the input the answer stays empty, which counts as no.
        std::getline(in, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            out << "Nothing was changed.\n";
            return 1;
        }
    }
    // The folder has been locked since before Prepare, the wait for an answer included, and Apply
    // gets the same plan the question described.
    const auto outcome = ProgressRestore::Apply(store, plan, *dir, UnixTime::CurrentTimeSecs());
    (outcome.ok ? out : err) << (outcome.ok ? "" : "error: restore: ") << outcome.message << '\n';
    return outcome.ok ? 0 : 1;
}
