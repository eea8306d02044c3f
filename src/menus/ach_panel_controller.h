#pragma once

#include "platform/view.h"
#include "progress/achievements.h"

#include <QList>
#include <QPointer>
#include <QString>

class AchItem;
class QQmlComponent;

// The achievements panel: every achievement as a row (earned first, then visible, then
// secret), the share earned as a bar and a count, and two filters. It closes itself.
class AchPanelController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* listContainer MEMBER listContainer NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* showDone MEMBER showDone NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* showHidden MEMBER showHidden NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate NOTIFY viewsChanged)
    Q_PROPERTY(double progressFill READ ProgressFill NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY progressChanged)

public:
    explicit AchPanelController(QQuickItem* parent = nullptr);

    QQuickItem* listContainer = nullptr;
    QQuickItem* showDone = nullptr;
    QQuickItem* showHidden = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    QList<QPointer<AchItem>> list;

    void AddItems(Achievements::AchState state);
    // Bound to both toggles.
    Q_INVOKABLE void ApplyFilter();
    // Bound to the close button; the back key closes too.
    Q_INVOKABLE void ExitAchievements();

    double ProgressFill() const { return progressFill; }
    QString ProgressText() const { return progressText; }

signals:
    void viewsChanged();
    void progressChanged();

protected:
    void Start() override;
    void Update() override;

private:
    double progressFill = 0.0;
    QString progressText;
};
