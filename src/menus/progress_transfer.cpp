#include "progress_transfer.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/unix_time.h"
#include "platform/preference_store.h"
#include "platform/scene_manager.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "menus/settings_controller.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

void Tell(const QString& text) { GameManagerController::ShowMessage(text); }

QString Tr(const char* text) { return QCoreApplication::translate("ProgressTransfer", text); }

QString Counted(int32_t n, const char* one, const char* many) { return Tr(n == 1 ? one : many).arg(n); }

// A summary of progress as the backup and the restore tell it.
QString SummaryText(const ProgressSummary& summary) {
    const QString saved = Counted(summary.savedPuzzles, QT_TRANSLATE_NOOP("ProgressTransfer", "%1 saved puzzle"),
                                  QT_TRANSLATE_NOOP("ProgressTransfer", "%1 saved puzzles"));
    if (!summary.stateReadable) return Tr(QT_TRANSLATE_NOOP("ProgressTransfer", "no readable progress, %1")).arg(saved);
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
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Readable, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

// Puts the player's progress and options back to what the store now holds.
void ReloadProgress() {
    Statistics::Reset();
    SagaState::Reset();
    Achievements::Reset();
    GameManager::hintPoints = 0;
    GameManager::solveTickets = 0;
    GameManager::lastPlayDay = 0;
    GameManager::hintAdTime = 0;
    GameOptions::Sync();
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
    QDir().mkpath(folder);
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
    Tell(tr("Progress backed up:\n%1\n\nSaved to\n%2").arg(SummaryText(ProgressSummary::Of(ProgressBackup::Records(store))), file));
}

void ProgressTransfer::Restore() {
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
    const QString made = QFileInfo(file).lastModified().toString(QStringLiteral("d MMM yyyy, HH:mm"));
    ProgressRestore::Plan checked = ProgressRestore::Prepare(PreferenceStore::Instance(), file.toStdString());
    if (!checked.Ok()) {
        Tell(tr("The backup of %1 cannot be restored.\n%2\nNothing was changed.").arg(made, FromStd(checked.contents.problem)));
        return;
    }
    const QString question = tr("Restore the backup of %1?\n\nThis device: %2\nBackup: %3\n\nIt replaces everything "
                                "here; your current progress is kept in a file first.")
                                 .arg(made, ShortSummaryText(checked.current), ShortSummaryText(checked.incoming));
    plan = std::move(checked);
    MessageBoxController* box = GameManagerController::ShowMessage(question);
    if (!box) return;
    box->SetMsgObj(this);
    box->AddButton(tr("Restore"), QStringLiteral("ConfirmRestore"), false);
    box->SetClose(tr("Cancel"), QString());
}

void ProgressTransfer::ConfirmRestore() {
    if (!plan) return;
    const ProgressRestore::Plan chosen = std::move(*plan);
    plan.reset();
    PreferenceStore& store = PreferenceStore::Instance();
    const auto outcome = ProgressRestore::Apply(store, chosen, Folder().toStdString(), UnixTime::CurrentTimeSecs());
    if (!outcome.ok) {
        Tell(FromStd(outcome.message));
        return;
    }
    ReloadProgress();
    MessageBoxController* box = GameManagerController::ShowMessage(
        tr("Progress restored:\n%1\n\nYour earlier progress is kept in\n%2")
            .arg(SummaryText(chosen.incoming), QString::fromStdString(outcome.automaticCopy.string())));
    if (!box) return;
    box->SetMsgObj(this);
    box->SetClose(tr("OK"), QStringLiteral("AfterRestore"));
}

void ProgressTransfer::AfterRestore() {
    if (auto* settings = qobject_cast<SettingsController*>(panel.data())) settings->CloseSettings();
    GameManagerController::LoadScene(QStringLiteral("MainMenu"));
}
