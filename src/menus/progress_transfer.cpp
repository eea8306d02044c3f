/*
 * Backs up the player's progress to a file and restores it from one, telling the player the result
 * in message boxes. A restore spans several calls: Restore checks the newest backup, keeps the
 * checked plan in a member and asks; ConfirmRestore applies that plan and reloads the progress;
 * AfterRestore closes the panel and loads the main menu again. The boxes call the later steps by
 * method name, so renaming a method means changing its string too.
 */
#include "progress_transfer.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/unix_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/scene_manager.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "menus/settings_controller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

void Tell(const QString& text) { GameManagerController::ShowMessage(text); }

// The context must equal the class name, as that is where the member functions' tr() looks its
// texts up too.
QString Tr(const char* text) { return QCoreApplication::translate("ProgressTransfer", text); }

// Only exactly 1 takes the singular, so 0 reads as "0 saved puzzles". The texts arrive as plain
// literals, which is why callers mark them with QT_TRANSLATE_NOOP for the translation tools to
// find.
QString Counted(int32_t n, const char* one, const char* many) { return Tr(n == 1 ? one : many).arg(n); }

// A summary of progress as the backup and the restore tell it.
QString SummaryText(const ProgressSummary& summary) {
    const QString saved = Counted(summary.savedPuzzles, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 saved puzzle"),
                                  QT_TRANSLATE_NOOP("ProgressTransfer", "%1 saved puzzles"));
    // Saved puzzles are counted even when the state cannot be read, so that number is still told;
    // the other counts are left out.
    if (!summary.stateReadable) return Tr(QT_TRANSLATE_NOOP("ProgressTransfer", "no readable progress, %1")).arg(saved);
    // One arg call with all four texts fills the places in a single pass, so a percent sign inside
    // one text is not taken for a place.
    return Tr(QT_TRANSLATE_NOOP("ProgressTransfer", "%1, %2, %3, %4"))
        .arg(Counted(summary.puzzlesSolved, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 puzzle solved"),
                     QT_TRANSLATE_NOOP("ProgressTransfer", "%1 puzzles solved")),
             Counted(summary.dailyStars, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 daily star"),
                     QT_TRANSLATE_NOOP("ProgressTransfer", "%1 daily stars")),
             Counted(summary.pyramidBricks, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 pyramid brick"),
                     QT_TRANSLATE_NOOP("ProgressTransfer", "%1 pyramid bricks")),
             saved);
}

// The same in a few words, for the restore question.
QString ShortSummaryText(const ProgressSummary& summary) {
    if (!summary.stateReadable) return Tr(QT_TRANSLATE_NOOP("ProgressTransfer", "no readable progress"));
    return Tr(QT_TRANSLATE_NOOP("ProgressTransfer", "%1 solved, %2, %3"))
        .arg(QString::number(summary.puzzlesSolved),
             Counted(summary.dailyStars, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 star"), QT_TRANSLATE_NOOP("ProgressTransfer", "%1 stars")),
             Counted(summary.pyramidBricks, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 brick"),
                     QT_TRANSLATE_NOOP("ProgressTransfer", "%1 bricks")));
}

// The newest backup in `folder` by name's date, or empty.
QString NewestBackup(const QString& folder) {
    const QString suffix = QString::fromLatin1(ProgressBackup::FILE_SUFFIX.data(),
                                               static_cast<qsizetype>(ProgressBackup::FILE_SUFFIX.size()));
    // QDir::Time sorts by the files' modification time, newest first, and the first entry is
    // taken. The date in the name plays no part: a file touched later wins over one with a later
    // name.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Readable, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

// Puts the player's progress and options back to what the store now holds.
void ReloadProgress() {
    Statistics::Reset();
    SagaState::Reset();
    Achievements::Reset();
    // These are zeroed by hand so that no count from before the restore lives on if the restored
    // state has no value for it.
    GameManager::hintPoints = 0;
    GameManager::solveTickets = 0;
    GameManager::lastPlayDay = 0;
    GameManager::hintAdTime = 0;
    GameOptions::Sync();
    // Has to come last, as the resets above would wipe what it loads.
    GameManager::LoadState();
}

}  // namespace

ProgressTransfer::ProgressTransfer(QObject* parent) : QObject(parent) {}

QString ProgressTransfer::Folder() {
    if (!folderOverride.isEmpty()) return folderOverride;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Numerella");
}

void ProgressTransfer::Backup() {
    // The game state as it is now, then every record.
    GameManager::SaveState();
    const QString folder = Folder();
    // Makes missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(folder);
    // The local time down to the second keeps backups apart; two made within the same second would
    // share a name.
    const QString name = QStringLiteral("numerella-progress-") +
                         QDateTime::fromSecsSinceEpoch(UnixTime::CurrentTimeSecs()).toString("yyyyMMdd-HHmmss") +
                         QString::fromLatin1(ProgressBackup::FILE_SUFFIX.data(),
                                             static_cast<qsizetype>(ProgressBackup::FILE_SUFFIX.size()));
    const QString file = QDir(folder).filePath(name);
    std::string error;
    const PreferenceStore& store = PreferenceStore::Instance();
    if (!ProgressRestore::Backup(store, file.toStdString(), error)) {
        Tell(tr("The backup could not be written:\n%1").arg(FromStd(error)));
        return;
    }
    // The summary is counted from the store's own records, not read back from the file. Both texts
    // go into one arg call, so a percent sign in the path stays as it is.
    Tell(tr("Progress backed up:\n%1\n\nSaved to\n%2").arg(SummaryText(ProgressSummary::Of(ProgressBackup::Records(store))), file));
}

void ProgressTransfer::Restore() {
    // Dropped before any check, so an early return leaves no older plan for ConfirmRestore to
    // apply.
    plan.reset();
    // The puzzle screen keeps its puzzle in memory and saves it again after a move: a restore
    // there could be overwritten by it.
    const SceneManager* scenes = SceneManager::Instance();
    if (scenes && scenes->ActiveSceneName() == QStringLiteral("Puzzle")) {
        Tell(tr("Leave the puzzle first:\nprogress is restored from the main menu's settings."));
        return;
    }
    const QString folder = Folder();
    const QString file = NewestBackup(folder);
    if (file.isEmpty()) {
        Tell(tr("No backup found.\nPut a backup file in\n%1\nto restore it.").arg(folder));
        return;
    }
    // When the backup was made, as the player's language writes dates.
    const QString language = Translations::Choose(System::Language());
    const QDateTime modified = QFileInfo(file).lastModified();
    // With no chosen language the date follows a fixed English pattern; otherwise the language's
    // own short format is used.
    const QString made = language.isEmpty()
                             ? QLocale(QLocale::English).toString(modified, QStringLiteral("d MMM yyyy, HH:mm"))
                             : QLocale(language).toString(modified, QLocale::ShortFormat);
    ProgressRestore::Plan checked = ProgressRestore::Prepare(PreferenceStore::Instance(), file.toStdString());
    if (!checked.Ok()) {
        // The log gets the technical problem, while the player gets the translated text for its
        // kind.
        Log::Warning("The backup " + file.toStdString() + " cannot be restored: " + checked.contents.problem);
        Tell(tr("The backup of %1 cannot be restored.\n%2\nNothing was changed.").arg(made, ProblemText(checked.contents)));
        return;
    }
    // Built before the plan is moved into the member, since checked must not be read after the
    // move.
    const QString question = tr("Restore the backup of %1?\n\nThis device: %2\nBackup: %3\n\nIt replaces everything "
                                "here; your current progress is kept in a file first.")
                                 .arg(made, ShortSummaryText(checked.current), ShortSummaryText(checked.incoming));
    // Stored before the box appears, so the plan is in place whenever the Restore button calls
    // ConfirmRestore.
    plan = std::move(checked);
    MessageBoxController* box = GameManagerController::ShowMessage(question);
    if (!box) return;
    box->SetMsgObj(this);
    box->AddButton(tr("Restore"), QStringLiteral("ConfirmRestore"), false);
    box->SetClose(tr("Cancel"), QString());
}

void ProgressTransfer::ConfirmRestore() {
    if (!plan) return;
    // Taken out of the member and cleared at once, so a second call finds no plan and returns: one
    // answer applies one restore.
    const ProgressRestore::Plan chosen = std::move(*plan);
    plan.reset();
    PreferenceStore& store = PreferenceStore::Instance();
    // The folder and time are handed over for the copy of the current progress, whose path comes
    // back in the outcome.
    const auto outcome = ProgressRestore::Apply(store, chosen, Folder().toStdString(), UnixTime::CurrentTimeSecs());
    if (!outcome.ok) {
        Log::Warning("The restore failed: " + outcome.message);
        Tell(FailureText(outcome));
        // The progress in memory is not reloaded after a failure.
        return;
    }
    // Memory must follow the store before anything saves again, or the old progress would be
    // written over the restored one.
    ReloadProgress();
    MessageBoxController* box = GameManagerController::ShowMessage(
        tr("Progress restored:\n%1\n\nYour earlier progress is kept in\n%2")
            .arg(SummaryText(chosen.incoming), QString::fromStdString(outcome.automaticCopy.string())));
    if (!box) return;
    box->SetMsgObj(this);
    // The main menu is reloaded only once the player closes this message, so the message is not
    // cut off by the scene change.
    box->SetClose(tr("OK"), QStringLiteral("AfterRestore"));
}

QString ProgressTransfer::ProblemText(const ProgressBackup::Contents& contents) {
    using Problem = ProgressBackup::Problem;
    switch (contents.kind) {
        case Problem::None:
            // Restore asks for a text only when the plan is not usable; without a problem the
            // result is an empty string.
            break;
        case Problem::NotABackup:
            return tr("This file is not a Numerella progress backup.");
        case Problem::CutShort:
            return tr("The backup is incomplete: it was cut short.");
        case Problem::Damaged:
            return tr("The backup is damaged.");
        case Problem::Newer:
            return tr("It was made by a newer version of the game (format %1).\nUpdate the game to restore it.")
                .arg(contents.format);
        case Problem::Missing:
            return tr("The backup file is gone.");
        case Problem::Unreadable:
            return tr("The backup file cannot be read.");
        case Problem::TooLarge:
            return tr("This file is far too large to be a Numerella progress backup.");
    }
    return {};
}

QString ProgressTransfer::FailureText(const ProgressRestore::Outcome& outcome) {
    using Failure = ProgressRestore::Failure;
    switch (outcome.failure) {
        case Failure::None:
        // A refusal shares the general text at the end, which can say that nothing was changed.
        case Failure::Refused:
            break;
        case Failure::NotBackedUp:
            return tr("Your current progress could not be saved first:\n%1\nNothing was changed.")
                .arg(FromStd(outcome.error));
        // Here the text does not claim that nothing changed; it names the copy made beforehand, so
        // the player knows where the earlier progress is.
        case Failure::NotReplaced:
            return tr("The backup could not be written to this device's storage.\nYour progress before the "
                      "restore is kept in\n%1")
                .arg(FromStd(outcome.automaticCopy.string()));
    }
    return tr("The backup cannot be restored.\nNothing was changed.");
}

void ProgressTransfer::AfterRestore() {
    // The panel is held by a QPointer, so if it is already gone the cast gives null and only the
    // scene is loaded.
    if (auto* settings = qobject_cast<SettingsController*>(panel.data())) settings->CloseSettings();
    // A new main menu runs its Start again, which picks up the restored mode and fills the
    // counters from the restored counts.
    GameManagerController::LoadScene(QStringLiteral("MainMenu"));
}
