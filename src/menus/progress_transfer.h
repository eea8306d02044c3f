#pragma once

#include "progress/progress_restore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;

// The settings panel's "Back up progress" and "Restore progress": a backup goes to the backups
// folder under a dated name; a restore takes the newest backup there, checks it whole, says what
// it would replace and asks, then replaces the data and reloads the player's progress. A restore
// is only made from the main menu, where no puzzle is held in memory to be saved over it.
class ProgressTransfer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The panel the transfer belongs to: it is closed after a restore.
    Q_PROPERTY(QQuickItem* panel MEMBER panel NOTIFY panelChanged)

public:
    explicit ProgressTransfer(QObject* parent = nullptr);

    // Where backups are written and looked for: the documents folder's Numerella folder,
    // unless set (tests).
    static QString Folder();
    static inline QString folderOverride;

    Q_INVOKABLE void Backup();
    Q_INVOKABLE void Restore();
    // The answers of the restore question and of the message after it.
    Q_INVOKABLE void ConfirmRestore();
    Q_INVOKABLE void AfterRestore();

signals:
    void panelChanged();

private:
    // Why a backup cannot be restored, and why a restore failed, in the player's language.
    static QString ProblemText(const ProgressBackup::Contents& contents);
    static QString FailureText(const ProgressRestore::Outcome& outcome);

    QPointer<QQuickItem> panel;
    std::optional<ProgressRestore::Plan> plan;
};
