#pragma once

#include "platform/routine.h"

#include "platform/canvas.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

// The main-menu screen, on its canvas: the scattered background grids, the two inventory
// counters and exactly one menu at a time, switched by the "ShowMenu" notification.
class MainMenuController : public Canvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* limitedAspect MEMBER limitedAspect NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* background MEMBER background NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* backOverlay MEMBER backOverlay NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* ticketImage MEMBER ticketImage NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* hintImage MEMBER hintImage NOTIFY viewsChanged)
    Q_PROPERTY(QString ticketCount READ TicketCount NOTIFY countsChanged)
    Q_PROPERTY(QString hintCount READ HintCount NOTIFY countsChanged)
    Q_PROPERTY(QStringList backGridSprites MEMBER backGridSprites NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* backGridTemplate MEMBER backGridTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> menuTemplates READ MenuTemplates)
    Q_PROPERTY(QQmlComponent* fullTopTemplate MEMBER fullTopTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* sagaTemplate MEMBER sagaTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* yesterdayTemplate MEMBER yesterdayTemplate NOTIFY templatesChanged)

public:
    static constexpr int DAILY_MENU_NUM = 3;
    static constexpr int SAGA_MENU_NUM = 4;
    static constexpr int NUM_MENUS = 6;
    static constexpr int NUM_BACK_GRIDS = 19;
    // Counts from this on show as "Lots".
    static constexpr int LOTS = 1000;

    explicit MainMenuController(QQuickItem* parent = nullptr);

    QQuickItem* limitedAspect = nullptr;
    QQuickItem* background = nullptr;
    QQuickItem* backOverlay = nullptr;
    QQuickItem* ticketImage = nullptr;
    QQuickItem* hintImage = nullptr;
    // Pictures of the background grids, each a grid's digit string.
    QStringList backGridSprites;
    QQmlComponent* backGridTemplate = nullptr;
    QList<QQmlComponent*> menuTemplates;
    QQmlComponent* fullTopTemplate = nullptr;
    QQmlComponent* sagaTemplate = nullptr;
    QQmlComponent* yesterdayTemplate = nullptr;
    QPointer<QQuickItem> menu;

    Q_INVOKABLE void ShowMenu(int menuNum);
    Q_INVOKABLE void HideMenu();
    Q_INVOKABLE void WindowClosed();
    Q_INVOKABLE void ShowInv();
    Q_INVOKABLE void SetBackTile(const QVariant& sprite);
    Q_INVOKABLE void SetBackColor(const QVariant& color);
    // The first-run grant of hint points and tickets; its message and its save follow the menu's
    // first frame.
    void StartHints();
    Routine WelcomeAfterFirstFrame();

    // A counter's text: the number below LOTS, else "Lots".
    static QString CountText(int32_t count);

    QString TicketCount() const { return ticketCount; }
    QString HintCount() const { return hintCount; }
    QQmlListProperty<QQmlComponent> MenuTemplates() { return {this, &menuTemplates}; }

signals:
    void viewsChanged();
    void templatesChanged();
    void countsChanged();

protected:
    void Start() override;

private:
    void ScatterBackGrids();
    void ColorHeader();
    void ShowCounters(bool shown);

    QString ticketCount;
    QString hintCount;
};
