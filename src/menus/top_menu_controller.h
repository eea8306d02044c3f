#pragma once

#include "menus/menu_controller.h"

#include <QPointer>
#include <QQmlComponent>

class MessageBoxController;

// The top menu: the mode buttons, the panels (achievements, leaderboards, more games), settings,
// help and the exit question on the back key.
class TopMenuController : public MenuController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerSudoku MEMBER headerFirst NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem* headerGames MEMBER headerSecond NOTIFY headerChanged)
    Q_PROPERTY(QQmlComponent* achPanelTemplate MEMBER achPanelTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* leaderPanelTemplate MEMBER leaderPanelTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* moreGamesTemplate MEMBER moreGamesTemplate NOTIFY templatesChanged)

public:
    explicit TopMenuController(QQuickItem* parent = nullptr);

    QQmlComponent* achPanelTemplate = nullptr;
    QQmlComponent* leaderPanelTemplate = nullptr;
    QQmlComponent* moreGamesTemplate = nullptr;
    QPointer<MessageBoxController> confirmExitBox;

    Q_INVOKABLE void MenuBtn(int menuNum);
    Q_INVOKABLE void ShowAchievements();
    Q_INVOKABLE void ShowLeaderboards();
    Q_INVOKABLE void ShowMoreGames();
    Q_INVOKABLE void ExitGame();
    // Hides the menu and opens an instance of `panelTemplate` under the top-most canvas.
    void ShowPanel(QQmlComponent* panelTemplate);

signals:
    void headerChanged();
    void templatesChanged();

protected:
    void BackPressed() override;
};
