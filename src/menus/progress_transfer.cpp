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

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

void Tell(const QString& text) { GameManagerController::ShowMessage(text); }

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
        Tell(QStringLiteral("The backup could not be written:\n") + FromStd(error));
        return;
    }
    Tell(QStringLiteral("Progress backed up:\n") +
         FromStd(ProgressSummary::Of(ProgressBackup::Records(store)).Text()) + QStringLiteral("\n\nSaved to\n") + file);
}

void ProgressTransfer::Restore() {
    plan.reset();
    // The puzzle screen keeps its puzzle in memory and saves it again after a move: a restore
    // there could be overwritten by it.
    const SceneManager* scenes = SceneManager::Instance();
    if (scenes && scenes->ActiveSceneName() == QStringLiteral("Puzzle")) {
        Tell(QStringLiteral("Leave the puzzle first:\nprogress is restored from the main menu's settings."));
        return;
    }
    const QString folder = Folder();
    const QString file = NewestBackup(folder);
    if (file.isEmpty()) {
        Tell(QStringLiteral("No backup found.\nPut a backup file in\n") + folder + QStringLiteral("\nto restore it."));
        return;
    }
    const QString made = QFileInfo(file).lastModified().toString(QStringLiteral("d MMM yyyy, HH:mm"));
    ProgressRestore::Plan checked = ProgressRestore::Prepare(PreferenceStore::Instance(), file.toStdString());
    if (!checked.Ok()) {
        Tell(QStringLiteral("The backup of ") + made + QStringLiteral(" cannot be restored.\n") +
             FromStd(checked.contents.problem) + QStringLiteral("\nNothing was changed."));
        return;
    }
    const QString question = QStringLiteral("Restore the backup of ") + made + QStringLiteral("?\n\nThis device: ") +
                             FromStd(checked.current.ShortText()) + QStringLiteral("\nBackup: ") +
                             FromStd(checked.incoming.ShortText()) +
                             QStringLiteral("\n\nIt replaces everything here; your current progress is kept in a "
                                            "file first.");
    plan = std::move(checked);
    MessageBoxController* box = GameManagerController::ShowMessage(question);
    if (!box) return;
    box->SetMsgObj(this);
    box->AddButton(QStringLiteral("Restore"), QStringLiteral("ConfirmRestore"), false);
    box->SetClose(QStringLiteral("Cancel"), QString());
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
        QStringLiteral("Progress restored:\n") + FromStd(chosen.incoming.Text()) +
        QStringLiteral("\n\nYour earlier progress is kept in\n") +
        QString::fromStdString(outcome.automaticCopy.string()));
    if (!box) return;
    box->SetMsgObj(this);
    box->SetClose(QStringLiteral("OK"), QStringLiteral("AfterRestore"));
}

void ProgressTransfer::AfterRestore() {
    if (auto* settings = qobject_cast<SettingsController*>(panel.data())) settings->CloseSettings();
    GameManagerController::LoadScene(QStringLiteral("MainMenu"));
}
